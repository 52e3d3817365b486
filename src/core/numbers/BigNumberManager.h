#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/base/Singleton.h"
#include "core/numbers/BigNumber.h"
#include "core/numbers/BigNumberConfig.h"

namespace seafront {

/// The suffixes of big numbers, from the unit table.
class BigNumberManager : public Singleton<BigNumberManager> {
 public:
  BigNumberManager();

  std::string GetUnitsMean(int units) const;
  /// The largest gap of exponents across which a subtraction still counts.
  int GetMaxUnits() const;

  /// Reads a developer's input: "mantissa", or "exponent#mantissa".
  static BigNumber ChangeBigNumber(std::string_view bigNumberStr);

 private:
  std::map<int, BigNumberConfig> bigNumberConfigDic;
};

}  // namespace seafront
