/*
 * Compares formatted numbers and patterns with their exact text, from the style of a single value
 * to whole patterns with arguments.
 */
#include "platform/base/Format.h"

#include <gtest/gtest.h>

namespace seafront {
namespace {

TEST(TextFormat, NumbersFollowTheirStyle) {
  // The less obvious rows: halves round away from zero as the decimal reads, so 2.675 gives 2.68
  // though its binary value lies just below; a result that rounds to zero loses its minus sign;
  // without a style, very large and very small numbers switch to an exponent.
  const std::tuple<FormatArg, const char*, const char*> cases[] = {
      {5, "D2", "05"},
      {-5, "D2", "-05"},
      {123, "D2", "123"},
      {0, "", "0"},
      {INT64_MIN, "", "-9223372036854775808"},
      {1234567, "#,0", "1,234,567"},
      {999.5, "#,0", "1,000"},
      {0.4, "#,0", "0"},
      {2.675, "F2", "2.68"},
      {0.005, "F2", "0.01"},
      {-0.001, "F2", "0.00"},
      {99.9996, "F3", "100.000"},
      {2.5, "F0", "3"},
      {1.5, "0.##", "1.5"},
      {1234.5, "#,0.00", "1,234.50"},
      {0.1 + 0.2, "", "0.3"},
      {0.1F, "", "0.1"},
      {1.2345678F, "", "1.234568"},
      {1e14, "", "100000000000000"},
      {1.5e15, "", "1.5E+15"},
      {0.0001, "", "0.0001"},
      {-0.00001, "", "-1E-05"},
      {0.0, "", "0"},
  };
  for (const auto& [value, style, text] : cases) EXPECT_EQ(FormatValue(value, style), text);
}

TEST(TextFormat, PatternsTakeArgumentsInAnyOrderAndBrokenOnesRaise) {
  EXPECT_EQ(Format("{1} {{of}} {0:D2}{1}", 7, "x"), "x {of} 07x");
  // With a single argument, index 1 is out of range as well.
  for (const char* pattern : {"{", "}", "{1}", "{}", "{-1}", "{0:Q}", "{0:F999}"}) {
    EXPECT_ANY_THROW(Format(pattern, 1)) << pattern;
  }
}

}  // namespace
}  // namespace seafront
