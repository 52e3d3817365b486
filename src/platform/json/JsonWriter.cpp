/*
 * Appends tokens to one string, with a single flag deciding whether the next token needs a comma
 * before it. Opening a bracket or writing a key clears the flag; values and closing brackets set
 * it. Nesting is not tracked, so callers must pair the brackets themselves.
 */
#include "platform/json/JsonWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace seafront {

void JsonWriter::Open(char bracket) {
  Token(std::string(1, bracket));
  needsComma = false;
}

void JsonWriter::Close(char bracket) {
  text += bracket;
  needsComma = true;
}

void JsonWriter::Key(const std::string& key) {
  Value(key);
  text += ':';
  needsComma = false;
}

void JsonWriter::Null() { Token("null"); }

void JsonWriter::Value(bool flag) { Token(flag ? "true" : "false"); }

void JsonWriter::Value(std::int64_t number) { Token(std::to_string(number)); }

void JsonWriter::Value(double number) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  // The library would dump a non-finite number as null.
  Token(nlohmann::ordered_json(std::isnan(number) ? 0.0 : std::clamp(number, -kLargest, kLargest)).dump());
}

void JsonWriter::Value(const std::string& value) {
  // Invalid UTF-8 becomes the replacement character; the default handler would throw.
  Token(nlohmann::ordered_json(value).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void JsonWriter::Token(const std::string& token) {
  if (needsComma) text += ',';
  text += token;
  needsComma = true;
}

}  // namespace seafront
