#pragma once

namespace seafront {

/// The place that asks for a reward offer.
enum class ShowAdPlace {
  invalid,
  Ad_Gold_Investor,
  Ad_Extra_Customers,
  Ad_Unimpeded_Driving,
  Ad_Marketing_Bonus,
  Ad_Work_Efficiently,
  Ad_Vip_Campaign,
  Ad_Off_line,
  Ad_Free_Gashapon_Machine,
  Ad_Block_Cd,
  Ad_Free_Diamonds,
  Ad_Cash_Shortage,
  Ad_Roulette_VideoSpin,
  Ad_Roulette_VideoClaim,
  Ad_EggFrenzy_QuickStart,
  Ad_EggFrenzy_VideoClaim,
  Ad_EggFrenzy_VideoRevive,
};

}  // namespace seafront
