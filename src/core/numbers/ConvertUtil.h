#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/EnumNames.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"

namespace seafront::inline GameUtils {

/// Reads the decimal numbers of table cells: blanks, a sign before or after, digits with optional comma groups, and
/// decimals after a point; no exponent. Anything else, or a number that does not fit, raises.
class ConvertUtil {
 public:
  /// Rounds halves to the even neighbour. An empty text is 0.
  static std::int64_t Str2Long(std::string_view str);
  /// Rounds halves to the even neighbour.
  static int Str2Int(std::string_view str);
  static double Str2Double(std::string_view str);
  static float Str2Float(std::string_view str);

  static std::string ToUnitsString(double number);
  static std::string GetUnitsString(double tokensTemp);
  static std::int64_t GetNum(double num, int unit);

  /// The member of that name, in any letter case.
  template <class E>
  static E ParseEnum(std::string_view value) {
    for (int number = kEnumRange<E>.first; number <= kEnumRange<E>.second && !value.empty(); ++number) {
      if (EqualsIgnoringCase(NameOf(static_cast<E>(number)), value)) return static_cast<E>(number);
    }
    Raise("\"{}\" names no member", value);
  }
};

}  // namespace seafront::inline GameUtils
