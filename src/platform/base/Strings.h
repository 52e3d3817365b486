#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace seafront {

inline constexpr std::string_view kWhiteSpace = " \t\r\n";
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

inline std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

/// Whether a byte of UTF-8 text belongs to the character before it.
inline bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

/// Only ASCII letters have a case here, whatever the device's language.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

inline std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  return first == std::string_view::npos ? std::string_view()
                                         : text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

/// The trimmed pieces between any of the separators, without the empty ones.
inline std::vector<std::string_view> Tokens(std::string_view text, std::string_view separators = kWhiteSpace) {
  std::vector<std::string_view> tokens;
  for (size_t begin = 0; begin < text.size();) {
    const size_t end = std::min(text.find_first_of(separators, begin), text.size());
    if (const auto token = Trimmed(text.substr(begin, end - begin)); !token.empty()) tokens.push_back(token);
    begin = end + 1;
  }
  return tokens;
}

}  // namespace seafront
