/*
 * Runs the wait, the visit and the gift of the helicopter. `Start` opens the cycle, `UpdateState`
 * calls the helicopter once the wait is over, and `PlaneCome` makes it clickable. `ActionReward`
 * pays and then goes through `Abandon`, which ends the visit and starts the next wait. The gift
 * lives in the city's row of the reward table: its kind must be drawn before its amount, and both
 * before payment.
 */
#include "city/helicopter/PlaneManager.h"

#include <utility>

#include "city/buildings/BuildingManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"
#include "core/utils/RandomUtils.h"
#include "core/wallet/GameDataManager.h"
#include "features/toys/ToyEffectManager.h"
#include "ui/rewards/CommonButton.h"

namespace seafront::inline Helicopter {
namespace {

// Positions among a row's weights.
constexpr int kCashGift = 0;
constexpr int kGoldGift = 1;

/// A draw between the first and the last entry of a list.
template <class Number>
Number DrawBetweenEnds(const auto& list) {
  // Entries in between are ignored: {10, 20, 50} draws between 10 and 50.
  return RandomUtils::GetRandom(static_cast<Number>(list.at(0)), static_cast<Number>(list.at(list.size() - 1)));
}

}  // namespace

void PlaneManager::Init() {
  if (!std::exchange(isInit, true)) RealInit();
}

// Leaves `isStart` and the record of an accepted gift untouched, so after a city reset the cycle
// goes on without another `Start`.
void PlaneManager::RealInit() {
  isShowPlane = false;
  isEnableClick = false;
  isArriveOriginPosition = true;
  interval = realInterval = CsvReaderManager::Instance().BaseConfig().vip_helicopter_cd;
  lastTimeTemp = TimeUtils::GetCurrentUTSeconds();
  MessageManager::Instance().SendMessage(MessageName::PlaneClickStateChangeAction);
}

void PlaneManager::Start() {
  isStart = true;
  lastTimeTemp = TimeUtils::GetCurrentUTSeconds();
}

void PlaneManager::UpdateState() {
  if (!isStart || !isArriveOriginPosition || isShowPlane) return;
  // The wait must exceed the interval: at 60, a wait of exactly 60 is still too short.
  if (TimeUtils::Waited(lastTimeTemp, TimeUtils::GetCurrentUTSeconds()) <= realInterval) return;
  // Set ahead of the message because `PlaneComponent` reads it to choose between flying in and
  // leaving. It also blocks a second call during the visit.
  isShowPlane = true;
  MessageManager::Instance().SendMessage(MessageName::PlaneAnimationStateChangeAction);
}

PlaneRewardConfigModel& PlaneManager::Gift() const {
  if (planeRewardConfig == nullptr) Raise("no helicopter has come yet");
  return *planeRewardConfig;
}

ItemType PlaneManager::GetPlaneRewardType() {
  auto& row = CsvReaderManager::Instance().PlaneRewardConfigDic().at(CommonDataHandler::Instance().CurrentCityId());
  std::vector<RandomObject> kinds;
  kinds.reserve(row.RewardWeight.size());
  // The size before insertion serves as the entry's number, so weights {70, 30} become (70, 0) and
  // (30, 1), and the draw returns a position in the row.
  for (const int weight : row.RewardWeight) kinds.emplace_back(weight, static_cast<int>(kinds.size()));
  const double luck = InstanceManager::ToyEffectManager().MIllionSirEffectValue();
  const int kind = RandomUtils::GetRandomListByWeight(RandomUtils::GetWeightByEffect(kinds, luck, {kGoldGift}));
  // Points at the row itself, since the kind and later the amount are written into it.
  planeRewardConfig = &row;
  return row.RewardType = kind == kCashGift ? ItemType::Cash : ItemType::GoldBrick;
}

void PlaneManager::GetPlaneRewardNum() {
  PlaneRewardConfigModel& gift = Gift();
  if (gift.RewardType == ItemType::GoldBrick) {
    gift.RewardGoldCount = DrawBetweenEnds<int>(gift.GoldRange);
    return;
  }
  // The range for cash is in seconds of income, not money. A draw of 90.5 rounds to 90 and one of
  // 91.5 to 92.
  const int seconds = RoundHalfEven(DrawBetweenEnds<float>(gift.CashRange));
  const BigNumber income = InstanceManager::BuildingManager().GetAllBuildingIncome(seconds);
  const BigNumber least(
      DrawBetweenEnds<float>(CsvReaderManager::Instance().BaseConfig().vip_helicopter_min_range_list));
  // The drawn minimum replaces a lower income, so a city that earns nothing still gets a gift.
  gift.RewardCashCount = income.IsBiggerThan(least) ? income : least;
}

void PlaneManager::PlaneCome() {
  if (!isShowPlane) return;
  isEnableClick = true;
  MessageManager::Instance().SendMessage(MessageName::PlaneClickStateChangeAction);
  if (haveFirstWtachVideoTody) lastPlaneComeTime = TimeUtils::GetCurrentUTSeconds();
}

void PlaneManager::OnPlaneClick() {
  if (!haveFirstWtachVideoTody) return;
  const std::int64_t waited = TimeUtils::GetCurrentUTSeconds() - lastPlaneComeTime;
  // A quick click halves the wait in whole seconds, 61 to 30; a late one restores the full
  // interval. Before the first accepted gift clicks change nothing.
  realInterval = waited < CsvReaderManager::Instance().BaseConfig().vip_helicopter_no_click ? interval / 2 : interval;
}

void PlaneManager::ActionReward() {
  if (!isShowPlane) return;
  const PlaneRewardConfigModel& gift = Gift();
  if (gift.RewardType == ItemType::Cash) {
    GameDataManager::Instance().GoodsChange(ItemType::Cash, gift.RewardCashCount, true);
    MessageManager::Instance().SendMessage(MessageName::PlayCommonRewardAnimation);
  } else {
    CommonButton::ReceiveCurrency(ItemType::GoldBrick, BigNumber(gift.RewardGoldCount));
  }
  // Has to precede `Abandon`, whose message sends the helicopter off. `UpdateState` then waits for
  // `ShipArriveOriginPoint` to set it again.
  isArriveOriginPosition = false;
  // The exchange returns the old value, so this halving happens for the first accepted gift;
  // afterwards `OnPlaneClick` decides.
  if (!std::exchange(haveFirstWtachVideoTody, true)) realInterval = interval / 2;
  Abandon();
}

void PlaneManager::Abandon() {
  // Both flags change before the messages, so listeners see the visit as over. A repeated
  // `ActionReward` then pays nothing.
  isShowPlane = false;
  isEnableClick = false;
  lastTimeTemp = TimeUtils::GetCurrentUTSeconds();
  MessageManager::Instance().SendMessage(MessageName::PlaneClickStateChangeAction);
  MessageManager::Instance().SendMessage(MessageName::PlaneAnimationStateChangeAction);
}

void PlaneManager::ShipArriveOriginPoint() {
  isArriveOriginPosition = true;
  lastTimeTemp = TimeUtils::GetCurrentUTSeconds();
}

}  // namespace seafront::inline Helicopter
