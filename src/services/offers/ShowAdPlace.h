/*
 * Numbers the places that can ask for a reward offer, so that a request can say where it came
 * from.
 */
#pragma once

namespace seafront {

/// The place that asks for a reward offer.
enum class ShowAdPlace {
  // What VideoHelper::LatestPlace returns before the first request.
  invalid = 0,
  Ad_Gold_Investor = 1,
  Ad_Extra_Customers = 2,
  Ad_Unimpeded_Driving = 3,
  Ad_Marketing_Bonus = 4,
  Ad_Work_Efficiently = 5,
  Ad_Vip_Campaign = 6,
  Ad_Off_line = 7,
  Ad_Free_Gashapon_Machine = 8,
  Ad_Block_Cd = 9,
  Ad_Free_Diamonds = 10,
  Ad_Cash_Shortage = 11,
  Ad_Roulette_VideoSpin = 12,
  Ad_Roulette_VideoClaim = 13,
  Ad_EggFrenzy_QuickStart = 14,
  Ad_EggFrenzy_VideoClaim = 15,
  Ad_EggFrenzy_VideoRevive = 16,
};

}  // namespace seafront
