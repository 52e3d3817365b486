#include "features/vip/VIPPublicizeManager.h"

#include <algorithm>
#include <utility>

#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"
#include "features/toys/ToyEffectManager.h"
#include "platform/base/Numeric.h"
#include "platform/json/Json.h"

namespace seafront::inline VIPPublicize {

namespace {

int AddSaturating(int seconds, int more) { return Truncate(static_cast<double>(seconds) + more); }

}  // namespace

void VIPPublicizeManager::Init() {
  if (std::exchange(isInit, true)) return;
  if (const auto saved = Json::ReadSaved<VIPPublicizeSaveModel>(CommonDataHandler::Instance().VIPPublicizeData(),
                                                                "VIPPublicizeData")) {
    saveModel = *saved;
  } else {
    SaveVIPPublicizeData();
  }
  FollowClock();
  isEffectState = IsBuffAvaliableState();
}

void VIPPublicizeManager::UpdateState() {
  FollowClock();
  if (isEffectState && !IsBuffAvaliableState()) AnnounceState();
}

void VIPPublicizeManager::FireBuff() {
  FollowClock();
  const std::int64_t now = TimeUtils::GetCurrentUTSeconds();
  if (!IsBuffAvaliableState()) {
    saveModel.Duration = 0;
    saveModel.LastTakeEffectTimetemp = now;
  }
  saveModel.Duration = AddSaturating(saveModel.Duration, OnceAddTimeByVideo());
  if (saveModel.Duration > MaxAddTime()) {
    saveModel.Duration = MaxAddTime();
    saveModel.LastTakeEffectTimetemp = now;
  }
  SaveVIPPublicizeData();
  AnnounceState();
}

void VIPPublicizeManager::AnnounceState() {
  isEffectState = IsBuffAvaliableState();
  MessageManager::Instance().SendMessage(MessageName::VIPPublicizeStateChangeAction, isEffectState);
}

// The period is kept in the device's clock, so setting that back would lengthen it. While the game runs, the period
// moves back with the clock; a start that lies ahead of it, left by a run whose clock was ahead, is taken as now.
void VIPPublicizeManager::FollowClock() {
  if (TimeUtils::FollowClock(saveModel.LastTakeEffectTimetemp, lastSeenSeconds, TimeUtils::GetCurrentUTSeconds())) {
    SaveVIPPublicizeData();
  }
}

// Between a clock set back and the next tick, what is left still never exceeds what was bought, nor the cap.
std::int64_t VIPPublicizeManager::CurrentLastTime() const {
  const double end = static_cast<double>(saveModel.LastTakeEffectTimetemp) + saveModel.Duration;
  const double left = end - static_cast<double>(TimeUtils::GetCurrentUTSeconds());
  const auto bought = static_cast<double>(std::min(saveModel.Duration, MaxAddTime()));
  return Truncate<std::int64_t>(std::max(std::min(left, bought), 0.0));
}

double VIPPublicizeManager::MaxIncomeRewardMulti() {
  return CsvReaderManager::Instance().BaseConfig().vip_activity_multi;
}

int VIPPublicizeManager::OnceAddTimeByVideo() {
  const double minutes = InstanceManager::ToyEffectManager().VideoIncreaseBuyTimeEffectValue();
  return AddSaturating(CsvReaderManager::Instance().BaseConfig().vip_activity_add_once,
                       Truncate(minutes * TimeUtils::Minute_To_Second));
}

int VIPPublicizeManager::MaxAddTime() {
  const double hours = InstanceManager::ToyEffectManager().VideoIncreaseTotalTimeEffectValue();
  return AddSaturating(CsvReaderManager::Instance().BaseConfig().vip_activity_add_max,
                       Truncate(hours * TimeUtils::Hour_To_Second));
}

void VIPPublicizeManager::SaveVIPPublicizeData() const {
  CommonDataHandler::Instance().SetVIPPublicizeData(Json::Write(saveModel));
}

}  // namespace seafront::inline VIPPublicize
