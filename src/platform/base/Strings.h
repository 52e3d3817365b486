#pragma once

#include <string_view>
#include <vector>

namespace seafront {

inline constexpr std::string_view kWhiteSpace = " \t\r\n";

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
