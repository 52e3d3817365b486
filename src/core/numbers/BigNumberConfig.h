#pragma once

#include <string>

namespace seafront {

/// One row of the unit table.
struct BigNumberConfig {
  int units = 0;           ///< An exponent of 1000.
  std::string units_mean;  ///< The suffix shown after a mantissa of that exponent.
};

}  // namespace seafront
