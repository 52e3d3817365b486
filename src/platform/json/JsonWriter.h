#pragma once

#include <cstdint>
#include <string>

namespace seafront {

/// Writes compact JSON text from left to right and supplies the commas.
class JsonWriter {
 public:
  void Open(char bracket);
  void Close(char bracket);
  void Key(const std::string& key);
  void Null();
  void Value(bool flag);
  void Value(std::int64_t number);
  /// JSON has no infinity: it is written as the largest number, and what is no number as 0.
  void Value(double number);
  void Value(const std::string& value);

  std::string Text() && { return std::move(text); }

 private:
  void Token(const std::string& token);

  std::string text;
  bool needsComma = false;
};

}  // namespace seafront
