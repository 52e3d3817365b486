#pragma once

#include "config/rewards/NumberedPrize.h"

namespace seafront::inline CSV::inline AutoConfigCsv {

/// One prize of the egg game.
struct EggfrenzyConfigCSVAutoModel : NumberedPrize {
  static constexpr std::string_view kPath = "CSV/eggfrenzy_config";

  static EggfrenzyConfigCSVAutoModel Read(const TableRow& row) { return {NumberedPrize::Read(row)}; }
};

}  // namespace seafront::inline CSV::inline AutoConfigCsv
