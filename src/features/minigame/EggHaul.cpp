/*
 * Adds up what the rounds bring and hands it over in one of two ways: Pay applies a multiplier,
 * Credit does without. HoldBack writes the haul to JSON as a pending reward, and PayHeldBack finds
 * it again under the same key, so both must keep sharing kHeldHaul and CreditHeldHaul.
 */
#include "features/minigame/EggHaul.h"

#include "features/toys/draws/CardBoxOpener.h"
#include "platform/base/Numeric.h"
#include "platform/json/Json.h"

namespace seafront {
namespace {

constexpr RewardCategory kCurrencies[] = {RewardCategory::Cash, RewardCategory::GoldBricks};
constexpr ChestBoxType kChestType = ChestBoxType::RareType;
constexpr std::string_view kHeldHaul = "egg game";

void CreditHeldHaul(const std::string& record) {
  if (const auto haul = Json::ReadSaved<EggHaul>(record, "haul of an egg game")) haul->Credit();
}

}  // namespace

void EggHaul::Add(const RewardRow& reward) {
  switch (reward.category) {
    case RewardCategory::Cash: cashNum += reward.amount; break;
    // Fractions are dropped from each reward, not from the sum: two rewards of 1.5 add 2 bricks.
    case RewardCategory::GoldBricks: goldNum += Truncate(reward.amount); break;
    case RewardCategory::CardBox: chestNum += Truncate(reward.amount); break;
  }
}

void EggHaul::Pay(int multiplier) const {
  for (const RewardCategory currency : kCurrencies) {
    if (Has(currency)) Total(currency).Pay(secondRev, multiplier);
  }
  if (chestNum > 0) CardBoxOpener::Open(kChestType);
}

void EggHaul::Credit() const {
  for (const RewardCategory currency : kCurrencies) {
    if (Has(currency)) Total(currency).Credit(secondRev);
  }
  if (chestNum > 0) CardBoxOpener::OpenUnseen(kChestType);
}

PendingReward EggHaul::HoldBack() const { return {kHeldHaul, Json::Write(*this), CreditHeldHaul}; }

void EggHaul::PayHeldBack() { PendingReward::PayKept(kHeldHaul, CreditHeldHaul); }

RewardRow EggHaul::Total(RewardCategory category) const {
  // For cash this picks chestNum, which then goes unused because the amount comes from cashNum.
  const int count = category == RewardCategory::GoldBricks ? goldNum : chestNum;
  return {.category = category, .amount = category == RewardCategory::Cash ? cashNum : static_cast<float>(count)};
}

}  // namespace seafront
