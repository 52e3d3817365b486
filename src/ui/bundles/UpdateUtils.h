#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Singleton.h"
#include "platform/json/Json.h"

namespace seafront {

/// Reads the files of the bundle update, which may be missing or damaged, without raising.
class UpdateUtils : public Singleton<UpdateUtils> {
 public:
  struct FileContent {
    std::optional<std::string> bytes;
    std::string error;  ///< Why there are none.
  };

  FileContent ReadFile(const std::filesystem::path& path) const;
  std::optional<std::string> ReadTextFile(const std::filesystem::path& path) const { return ReadFile(path).bytes; }
  std::optional<std::string> ParseRootVersion(std::string_view json) const;

  /// The value under that key when it is a `T`: a text, a flag, a `std::int64_t` or a double.
  template <class T>
  std::optional<T> ReadJsonKey(const JsonNode& dictionary, std::string_view key) const {
    return OrNothing([&]() -> T {
      const JsonNode value = dictionary.Member(key).value();
      if constexpr (std::is_same_v<T, std::string>) return value.Text();
      if constexpr (std::is_same_v<T, bool>) return value.Flag();
      if constexpr (std::is_same_v<T, std::int64_t>) return value.Integer();
      if constexpr (std::is_same_v<T, double>) return value.Real();
    });
  }

  template <class Record>
  static std::optional<Record> TryReadJson(std::string_view text) {
    return OrNothing([text] { return Json::Read<Record>(text); });
  }

 private:
  template <class Read>
  static std::optional<std::invoke_result_t<Read>> OrNothing(Read read) {
    try {
      return read();
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
};

}  // namespace seafront
