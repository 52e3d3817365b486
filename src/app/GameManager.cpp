/*
 * Prepares the saved state and the services at the start of a run, then advances the game clock
 * and the save-failure tip in each Update. Awake covers the device, analytics and the launch
 * count. Start migrates the save, pays what is owed and opens the loading window. Both work on the
 * shared CommonDataHandler, so the order of reads and writes matters.
 */
#include "app/GameManager.h"

#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/GameTimeManager.h"
#include "core/utils/VersionUtils.h"
#include "features/daily/RewardRow.h"
#include "features/minigame/EggHaul.h"
#include "platform/base/Device.h"
#include "platform/sdk/OutsideServices.h"
#include "screens/reset/ResetManager.h"
#include "screens/tutorial/GuideManager.h"
#include "services/analytics/RecordPointUtils.h"
#include "services/offers/MaxAdManager.h"
#include "services/shop/packs/PackGrants.h"
#include "services/social/FacebookLoginHandle.h"
#include "ui/localization/LanguageUtils.h"
#include "ui/pools/PoolManager.h"
#include "ui/rewards/CommonButton.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront::inline GameExcution {
namespace {

constexpr float kLanguageDelay = 1;
/// Before version 2.3.0 the city ids of a save ran this far ahead.
constexpr int kOldCityIdLead = 2;

}  // namespace

void GameManager::Awake() {
  Runtime::GetHost().device->KeepScreenAwake();
  InitController();
}

void GameManager::InitController() {
  AnalyticsService& analytics = OutsideServices::Current().analytics;
  analytics.Start();
  analytics.RecordAdImpressions();
  FacebookLoginHandle::Init();
  auto& saved = CommonDataHandler::Instance();
  // Adding 1.0 forms the sum in floating point, so it cannot overflow as an integer before it
  // reaches Truncate.
  saved.SetOpenAppCount(Truncate(saved.OpenAppCount() + 1.0));
  RecordPointUtils::AdjustOpenAppPoint();
}

void GameManager::Start() {
  auto& saved = CommonDataHandler::Instance();
  // This must come before the next line, which overwrites the stored version that the migration
  // reads.
  MigrateSave();
  saved.SetInstallVersion(CommonDataHandler::RunningVersion());
  PayHeldBackRewards();
  MaxAdManager::Instance().Init();
  PoolManager::Instance().Init();
  GameUIUtils::ToShowWindow(WindowID::Loading);
  Delay(kLanguageDelay, OnOpenGameEvent);
  // Zero or less means that no first login has been recorded; a later run keeps the time already
  // stored.
  if (saved.FirstLoginTime() <= 0) saved.SetFirstLoginTime(GameTimeManager::Instance().CurrentUtcSeconds());
  if (!saved.HaveDistribute()) {
    InstanceManager::ResetManager().SendOriginValue();
    // Set only after the values are sent, so an exception in SendOriginValue leaves the flag unset
    // for the next start.
    saved.SetHaveDistribute(true);
  }
}

void GameManager::MigrateSave() {
  auto& saved = CommonDataHandler::Instance();
  const std::string stored = saved.InstallVersion();
  if (!VersionUtils::IsUpgradeVersion(CommonDataHandler::RunningVersion(), stored)) return;
  saved.SetIsUpgradeUser(true);
  if (!VersionUtils::IsNeedHandleCityId(stored) || saved.IsProofreadCityId()) return;
  // The flag limits the shift to once per save; a second shift would move the player to a wrong
  // city.
  saved.SetIsProofreadCityId(true);
  // A saved id of 5 becomes 3, while 1 and 2 stay as they are, so the result never drops below 1
  // for a positive id.
  if (saved.CurrentCityId() > kOldCityIdLead) saved.SetCurrentCityId(saved.CurrentCityId() - kOldCityIdLead);
}

void GameManager::PayHeldBackRewards() {
  PackGrants::PayHeldBack();
  RewardRow::PayHeldBack();
  EggHaul::PayHeldBack();
  CommonButton::PayHeldBack();
}

void GameManager::OnOpenGameEvent() { LanguageUtils::SetLanguage(); }

void GameManager::Update() {
  GameTimeManager::Instance().UpdateTime();
  saveFailureTip.Update();
}

void GameManager::SkipGuide() { InstanceManager::GuideManager().CompleteGuideForTest(); }

}  // namespace seafront::inline GameExcution
