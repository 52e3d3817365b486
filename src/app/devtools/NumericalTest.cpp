/*
 * Plays the city automatically and logs its progress to a text file. The start message clears the
 * log and sets IsTest on the PeopleManager; from then on, cash changes drive HandleData, which
 * takes one step at a time. A step either reports that the next city is affordable and pauses,
 * saves up for a near target, or spends on the unlocked buildings. bUpdate holds the pause, and
 * the camera's reset message lifts it.
 */
#include "app/devtools/NumericalTest.h"

#include <fstream>
#include <ranges>

#include "city/buildings/BuildingManager.h"
#include "city/buildings/CityManager.h"
#include "city/hotel/HotelManager.h"
#include "city/toll/TollStationManager.h"
#include "city/visitors/PeopleManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/time/TimeUtils.h"
#include "core/wallet/GameDataManager.h"
#include "features/buffs/FastThroughManager.h"
#include "features/marketing/MarketingManager.h"
#include "platform/base/Error.h"
#include "platform/base/Format.h"
#include "platform/base/Time.h"
#include "platform/storage/Files.h"
#include "screens/tutorial/GuideManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

// Four days: 4 × 86400 seconds.
constexpr int kFastThroughSeconds = 345600;
/// The test saves up for a target that this many minutes of income would reach.
constexpr double kMinutesOfPatience = 4;

bool IsAffordable(const BigNumber& cost) { return GameDataManager::Instance().CurrencyIsEnough(ItemType::Cash, cost); }

// With an income of 100 a minute and 200 in cash, the reach is 100 × 4 + 200 = 600. A target of
// 599 is within it, while 600 is not, because the comparison is strict.
bool IsWithinReach(const BigNumber& target) {
  BigNumber soon = InstanceManager::BuildingManager().GetAllBuildingIncome(TimeUtils::Minute_To_Second);
  return soon.Multiply(kMinutesOfPatience).Add(GameDataManager::Instance().CashCount()).IsBiggerThan(target);
}

}  // namespace

std::filesystem::path NumericalTest::LogFile() {
  const std::filesystem::path stated(txtPath);
  // The stated path is relative, so the check depends on the working directory of the process.
  return std::filesystem::is_directory(stated.parent_path()) ? stated : Files::DataFolder() / stated.filename();
}

std::vector<MessageName> NumericalTest::AddMessage() {
  return {MessageName::NumericalTestAction, MessageName::ResetMoveCameraFinish, MessageName::CashChangeAction};
}

void NumericalTest::HandleMessage(const MessageBody& body) {
  if (body.name == MessageName::CashChangeAction) {
    // The flag at position 1 of the message decides whether this cash change triggers a step.
    if (body.Get<bool>(1)) HandleData();
    return;
  }
  if (body.name == MessageName::NumericalTestAction) {
    std::filesystem::remove(LogFile());
    InstanceManager::PeopleManager().IsTest = true;
  }
  // Reached by the start message and by the camera's reset. Without a started test, ReadyTest
  // returns at once, and HandleData stays idle whatever bUpdate says.
  ReadyTest();
  bUpdate = true;
}

void NumericalTest::ReadyTest() {
  if (!InstanceManager::PeopleManager().IsTest) return;
  CsvReaderManager& tables = CsvReaderManager::Instance();
  InstanceManager::MarketingManager().SetCurrentBillboardLevel(MarketingManager::GetMaxLv());
  HotelManager& hotel = InstanceManager::HotelManager();
  // The whole record is replaced, so fields not named here fall back to their defaults. The row
  // count of the hotel table serves as the level: 30 rows give level 30.
  hotel.HotelMode() = {
      .Level = static_cast<int>(tables.HotelConfigDic().size()), .IsHadSafety = true, .IsHadCamare = true};
  hotel.UpdateDataTest();
  InstanceManager::TollStationManager().CrateNewPointTest();
  // This changes the loaded table itself, so the longer time remains in force after this call.
  tables.BaseConfig().fast_through_toll_time = kFastThroughSeconds;
  InstanceManager::FastThroughManager().FireBuff();
}

void NumericalTest::HandleData() {
  if (!bUpdate || !InstanceManager::GuideManager().IsGuideComplete() || !InstanceManager::PeopleManager().IsTest)
    return;
  const CityConfigModel* nextCity = InstanceManager::CityManager().NextCityConfigModel();
  if (nextCity != nullptr && IsAffordable(nextCity->CityUnlockCost)) {
    LogLine(Format("CityId:  {0}   解锁时游戏已运行时长： ", nextCity->CityId));
    GameUIUtils::CloseWindow(WindowID::GameTestView);
    // Stops the steps, so the same city is not logged again at the next cash change. The start
    // message or the camera's reset sets it back.
    bUpdate = false;
    return;
  }

  std::optional<BigNumber> target = UnlockBuildings();
  // When there is no building left to unlock, the next city becomes the target; in the last city
  // there may be no target at all, and the cash goes into upgrades.
  if (!target && nextCity != nullptr) target = nextCity->CityUnlockCost;
  // Spending now would delay a target that is only minutes away, so the step ends and the cash
  // builds up.
  if (target && IsWithinReach(*target)) return;

  BuildingManager& buildings = InstanceManager::BuildingManager();
  const std::vector<int> unlocked = buildings.GetUnlockBuildingIdList();
  // Walks a local copy from its end, so the last listed building has first call on the cash and
  // purchases cannot disturb the loop.
  for (const int id : std::views::reverse(unlocked)) {
    const auto type = static_cast<BuildingType>(id);
    buildings.ChangeBuilding(type);
    BuyLevel(type);
    BuySeatAndQueue(type);
  }
}

std::optional<BigNumber> NumericalTest::UnlockBuildings() {
  BuildingManager& buildings = InstanceManager::BuildingManager();
  const std::vector<int>& buildable = InstanceManager::CityManager().CityConfigModel().CanBuildIdList;
  if (buildings.GetUnlockedCount() >= std::ssize(buildable)) return std::nullopt;
  std::optional<BigNumber> unlockCost;
  for (const int id : buildable) {
    const auto type = static_cast<BuildingType>(id);
    if (buildings.BuildingIsUnlock(type)) continue;
    unlockCost = buildings.GetBuildingConfig(type).UnlocBuildingCost;
    // Stops at the first price that is too high instead of trying later buildings. With 500 in
    // cash and prices of 200 and 400, the first is unlocked, 300 remains, and 400 is returned as
    // the next target.
    if (!IsAffordable(*unlockCost)) break;
    buildings.UnlockBuilding(type);
    SoundManager::Instance().PlayOneShot(AudioClipType::Building);
    LogLine(Format("解锁建筑： {0} 时游戏已运行时长： ", id));
  }
  return unlockCost;
}

void NumericalTest::BuyLevel(BuildingType type) {
  BuildingManager& buildings = InstanceManager::BuildingManager();
  if (!buildings.BuildingIsCanUpgrade(type)) return;
  buildings.UpgradeBuilding(type, buildings.GetUpdradeBuildingCost(type, false), 1);
  if (buildings.GetBuildingData(type).Level >= brokeLevel) {
    MessageManager::Instance().SendMessage(MessageName::BuildingChangePotAction, type);
  }
  if (const auto* nextStage = buildings.GetNextBuildingChangeConfig(type)) brokeLevel = nextStage->ChangePotLevel;
}

void NumericalTest::BuySeatAndQueue(BuildingType type) {
  BuildingManager& buildings = InstanceManager::BuildingManager();
  // A copy taken before any purchase, so both counts below describe the building as it was when
  // this call began.
  const BuildingSaveModel record = buildings.GetBuildingData(type);
  const bool offersSeats =
      record.IncreaseSeatsCount < std::ssize(buildings.GetBuildingConfig(type).SeatsUpgradeCostList);
  // The list bound is tested first, so a price is asked for only while the seat list still has an
  // entry for it.
  if (offersSeats && buildings.IsCanUpgradeByLevel(type)) {
    const BigNumber cost = buildings.GetUpgradeSeatsCost(type);
    if (IsAffordable(cost)) buildings.UpgradeSeats(type, cost, 1);
  }
  if (record.IncreaseQueueCount < buildings.GetQueueMaxLevel(type)) {
    const BigNumber cost = buildings.GetUpgradeQueueCost(type);
    // The cash is checked again here because the seat may just have used it up. One call buys at
    // most one step of each kind.
    if (IsAffordable(cost)) buildings.UpgradeQueue(type, cost, 1);
  }
}

void NumericalTest::LogLine(const std::string& text) {
  const std::filesystem::path file = LogFile();
  std::filesystem::create_directories(file.parent_path());
  // The file is opened anew in append mode for each line, so earlier lines are kept and none waits
  // in a buffer between calls.
  std::ofstream log(file, std::ios::app);
  // Flushing inside the condition makes a failed write show up here, as does a file that could not
  // be opened.
  if (!(log << text << TimeUtils::GetTimeByTwoDisplay(Time::Now()) << '\n').flush())
    Raise("cannot write {}", file.string());
}

}  // namespace seafront
