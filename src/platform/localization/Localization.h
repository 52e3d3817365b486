#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace seafront {

/// The table of texts by key and language, and the language that the player has chosen.
class Localization {
 public:
  /// Merges comma-separated rows into the table. The first row names the languages; every other is a key and its texts.
  /// A cell may be in double quotes, and "\n" in it is a line break.
  static void Load(std::string_view csv);
  static bool Exists(std::string_view key);
  /// The text in the current language, else in the first. A key that a loaded table lacks is logged and shows itself.
  static std::string Get(std::string_view key);

  /// Kept in the store from run to run.
  static std::string Language();
  /// Every bound label follows.
  static void SetLanguage(const std::string& name);

  /// The cells of a comma-separated text, row by row, without empty rows.
  static std::vector<std::vector<std::string>> ParseRows(std::string_view csv);

 private:
  std::vector<std::string> languages;
  std::map<std::string, std::vector<std::string>, std::less<>> texts;
  std::set<std::string, std::less<>> reportedKeys;
};

}  // namespace seafront
