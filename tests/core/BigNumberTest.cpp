/*
 * Pins the behaviour of amounts held as a number times a power of 1000, and of the text-to-number
 * conversions beside them. The amount tests share a fixture that installs a small unit table
 * first, and many compare through a matcher that sees both number and unit, so a right value in
 * the wrong unit still fails. The conversion test at the end runs without that fixture.
 */
#include "core/numbers/BigNumber.h"

#include <limits>

#include "core/numbers/BigNumberManager.h"
#include "core/numbers/ConvertUtil.h"
#include "support/RunTest.h"

namespace seafront {
namespace {

class BigNumbers : public RunTest {
 protected:
  // The last row is unit 3, so the expectations below treat unit 4 and up as beyond the table.
  BigNumbers() { host.resources.Override("CSV/unit_config.csv", "units,units_mean\n-,-\n0,\n1,K\n2,M\n3,B\n"); }
};

MATCHER_P2(IsAmount, number, units, "") {
  *result_listener << arg.number << " x 1000^" << arg.units;
  // Units must match exactly: 0.6 x 1000^1 does not match 600 x 1000^0, although the values are
  // equal.
  return arg.units == units && std::abs(arg.number - number) < 1e-9;
}

TEST_F(BigNumbers, ArithmeticKeepsTheNormalForm) {
  EXPECT_THAT(BigNumber(1234567), IsAmount(1.234567, 2));
  EXPECT_THAT(BigNumber(2500, 3), IsAmount(2.5, 4));
  EXPECT_THAT(BigNumber(1.5, 2).Add(BigNumber(600, 1)), IsAmount(2.1, 2));
  EXPECT_THAT(BigNumber(600, 1).Add(BigNumber(1.5, 2)), IsAmount(2.1, 2));
  // A plain 250 is 0.00025 of a million, hence 1.50025.
  EXPECT_THAT(BigNumber(1.5, 2).Add(250), IsAmount(1.50025, 2));
  EXPECT_THAT(BigNumber(1.2, 2).Minus(BigNumber(1.1, 2)), IsAmount(100, 1));
  EXPECT_THAT(BigNumber(400).Times(3), IsAmount(1.2, 1));
  EXPECT_THAT(BigNumber(1.2, 1).Times(0.5), IsAmount(600, 0));
  // Unlike Times just above, Multiply keeps the unit when the number drops below 1, but a zero
  // product does return to unit 0.
  EXPECT_THAT(BigNumber(1.2, 1).Multiply(0.5), IsAmount(0.6, 1));
  EXPECT_THAT(BigNumber(7, 4).Multiply(0), IsAmount(0, 0));
  EXPECT_THAT(BigNumber(2, 1).Times(BigNumber(3, 2)), IsAmount(6, 3));
  // An odd unit has no whole half, so one factor of 1000 goes under the root: 4 x 1000^3 is 4000 x
  // 1000^2, giving sqrt(4000) x 1000.
  EXPECT_THAT(BigNumber(4, 3).Sqrt(), IsAmount(std::sqrt(4000), 1));
  EXPECT_DOUBLE_EQ(BigNumber(3, 2).Divide(BigNumber(1.5, 1)), 2000);
  EXPECT_DOUBLE_EQ(BigNumber(3).Divide(BigNumber(1.5, 1)), 0.002);
}

TEST_F(BigNumbers, SubtractionStopsAtZeroAndGoesByValueNotBySpelling) {
  EXPECT_THAT(BigNumber(1.5, 2).Minus(BigNumber(1.6, 2)), IsAmount(0, 0));
  EXPECT_THAT(BigNumber(900).Minus(BigNumber(1, 1)), IsAmount(0, 0));
  EXPECT_THAT(BigNumber(900).Minus(BigNumber(0.6, 1)), IsAmount(300, 0)) << "a discounted price";
  EXPECT_EQ(BigNumber(1, 4).Minus(BigNumber(999)), BigNumber(1, 4)) << "beyond the unit table it is negligible";
  // 0.5 x 1000^1 is 500, so the operand with the larger unit is the smaller amount here.
  EXPECT_TRUE(BigNumber(501).IsBiggerAndNotEquals(BigNumber(0.5, 1)));
  EXPECT_TRUE(BigNumber(1, 1).IsBiggerThan(BigNumber(999)));
  EXPECT_TRUE(BigNumber(5, 1).IsBiggerThan(BigNumber(5, 1)));
  EXPECT_FALSE(BigNumber(5, 1).IsBiggerAndNotEquals(BigNumber(5, 1)));
}

TEST_F(BigNumbers, NothingLoopsOrStopsBeingFinite) {
  using Limits = std::numeric_limits<double>;
  constexpr int kMost = std::numeric_limits<int>::max();
  for (const double number : {Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN(), Limits::max(), 0.0, -1.0}) {
    for (const int units : {0, 200, kMost, -kMost}) {
      const BigNumber odd(number, units);
      BigNumber quotient(5, 1);
      EXPECT_TRUE(std::isfinite(quotient.Divide(odd)));
      for (const BigNumber& result :
           {odd, quotient, BigNumber(odd).Add(odd), BigNumber(odd).Add(number), BigNumber(odd).Times(odd),
            BigNumber(odd).Multiply(number), BigNumber(5).Minus(odd), BigNumber(odd).Sqrt()}) {
        EXPECT_TRUE(std::isfinite(result.number) && std::isfinite(result.CurrentDoubleNumber()));
        EXPECT_NE(result.ToString(), "");
      }
    }
  }
  // Infinity must be stored as something finite yet still at least 1e308, so turning it into zero
  // would fail.
  EXPECT_TRUE(BigNumber(Limits::infinity()).IsBiggerThan(BigNumber(1e308)));
}

TEST_F(BigNumbers, TextsArePlainBelowAMillionAndSuffixedFromThere) {
  // The value picks the format, not the stored unit: 0.5 in unit 2 prints as 500,000. Rounding can
  // also move the suffix, as 999.9995M would show as 1000.000M and becomes 1.000B.
  const std::pair<BigNumber, const char*> cases[] = {
      {BigNumber(), "0"},
      {BigNumber(999), "999"},
      {BigNumber(12.25), "12.25"},
      {BigNumber(5, 1), "5,000"},
      {BigNumber(5.5, 1), "5500.00"},
      {BigNumber(0.5, 2), "500,000"},
      {BigNumber(1.5, 2), "1.500M"},
      {BigNumber(999.9994, 2), "999.999M"},
      {BigNumber(999.9995, 2), "1.000B"},
      {BigNumber(999.99999, 3), "1.000gg"},
      {BigNumber(7, 40), "7.000gg"},
      {BigNumber(0.6, 1), "600"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(amount.ToString(), text) << text;
  // The unit stands before the hash: 1500 x 1000^2 normalises to 1.5 x 1000^3.
  EXPECT_THAT(BigNumberManager::ChangeBigNumber("2#1500"), IsAmount(1.5, 3));
  EXPECT_ANY_THROW(BigNumberManager::ChangeBigNumber("2#inf"));
}

TEST(DecimalCells, RoundHalvesToEvenAndRejectWhatIsNoNumber) {
  const std::pair<const char*, int> cases[] = {{"2.5", 2},   {"3.5", 4},      {"2.501", 3}, {"-2.50", -2},
                                               {" 7- ", -7}, {"1,200", 1200}, {"-.6", -1},  {"0.05", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(ConvertUtil::Str2Int(text), value) << text;
  // The last text is below 2^31, but its half rounds to the even 2147483648, which no longer fits
  // an int.
  for (const char* text : {"", "-", ".", "1e3", "1.2.3", "-1-", "nan", "2147483648", "2147483647.5"}) {
    EXPECT_ANY_THROW(ConvertUtil::Str2Int(text)) << text;
  }
  EXPECT_EQ(ConvertUtil::Str2Long(""), 0);
  // This is 2^53 + 1, which a double cannot hold, so a conversion passing through double would
  // fail.
  EXPECT_EQ(ConvertUtil::Str2Long("9007199254740993"), 9007199254740993);
  EXPECT_EQ(ConvertUtil::Str2Double("1,000.125"), 1000.125);
}

}  // namespace
}  // namespace seafront
