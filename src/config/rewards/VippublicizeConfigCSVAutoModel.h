#pragma once

#include "config/rewards/NumberedPrize.h"

namespace seafront::inline CSV::inline AutoConfigCsv {

/// One bonus of the VIP campaign.
struct VippublicizeConfigCSVAutoModel : NumberedPrize {
  static constexpr std::string_view kPath = "CSV/vippublicize_config";

  static VippublicizeConfigCSVAutoModel Read(const TableRow& row) { return {NumberedPrize::Read(row)}; }
};

}  // namespace seafront::inline CSV::inline AutoConfigCsv
