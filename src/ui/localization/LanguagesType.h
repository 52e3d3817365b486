#pragma once

#include <array>
#include <string_view>

namespace seafront {

/// The game's languages. A member's name is the language's name in the table's header and in the store.
enum class LanguagesType {
  English = 0,
  German = 1,
  French = 2,
  Japanese = 3,
  ChineseTraditional = 4,
  Vietnamese = 5,
  Thai = 6,
  Indonesian = 7,
  Portuguese = 8,
  Max = 9,  ///< Their count.
};

/// How a device names each of them.
inline constexpr std::array<std::string_view, static_cast<size_t>(LanguagesType::Max)> kLanguageCodes{
    "en", "de", "fr", "ja", "zh", "vi", "th", "id", "pt"};

}  // namespace seafront
