/*
 * Keeps the record of each unlocked attraction: loads it, bends it to fit the tables, changes it
 * and writes it back. The constructor needs its order, since the records come first and the stage
 * table and the service data are built from them. Lookups join a record with its table rows, and
 * locked buildings have no entry in the map. Unlocking and the developer commands change the
 * records first, then save, then send a message. Prices, upgrades and the service cycle work on
 * the same map.
 */
#include "city/buildings/BuildingManager.h"

#include <algorithm>

#include "city/MapPoints.h"
#include "config/CsvReaderManager.h"
#include "core/base/Debugger.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/utils/RandomUtils.h"
#include "core/wallet/GameDataManager.h"
#include "features/tasks/ChallengeManager.h"
#include "features/toys/ToyEffectManager.h"
#include "platform/base/Lists.h"
#include "platform/sdk/OutsideServices.h"
#include "services/analytics/AdjustHelper.h"
#include "services/offers/MaxAdManager.h"

namespace seafront {
namespace {

// May lie above a building's top level; KeepWithinTables then lowers it at the next load.
constexpr int kDeveloperLevel = 5000;

void ReportProgression(const std::string& category, const std::string& step) {
  OutsideServices::Current().analytics.ReportProgression(ProgressionStatus::Complete, category, step);
}

/// The last decoration stage that a building of that level has reached.
int ReachedStage(const tsl::ordered_map<int, BuildingChangeConfigModel>& stages, int level) {
  // Takes the highest id whose level is reached, whatever the order of the table. With stages at
  // levels 1, 25 and 50, level 30 gives stage 2.
  int reached = 1;
  for (const auto& [id, stage] : stages) {
    if (stage.ChangePotLevel <= level) reached = std::max(reached, id);
  }
  return reached;
}

/// Whether the list had to be given the building.
bool AddMissing(std::vector<BuildingType>& list, BuildingType type) {
  const bool missing = !Contains(list, type);
  if (missing) list.push_back(type);
  return missing;
}

}  // namespace

BuildingManager::BuildingManager() {
  auto& saved = CommonDataHandler::Instance();
  // Must come before the stage table, which SynchronousBuildingPotData fills from these records.
  LoadRecords();
  if (auto stages = Json::ReadSaved<decltype(bulidingChangePotDataDic)>(saved.BuildingChangePotData(), "stage table")) {
    bulidingChangePotDataDic = std::move(*stages);
  } else {
    // With no readable stage table, each building starts from the stage in its record.
    SynchronousBuildingPotData();
  }
  // The restaurant always belongs to the list; it is written back only if it was absent.
  if (auto shown = saved.HaveShowBuildEffectList(); AddMissing(shown, BuildingType::Restaurant)) {
    saved.SetHaveShowBuildEffectList(shown);
  }
  for (const auto& [type, record] : unlockedBulidingDataDic) AddBuildingRunTimeDataModel(type);
  for (int id = IdOf(BuildingType::Restaurant); id <= IdOf(BuildingType::BeachResort); ++id) {
    upgradeTypeDic[static_cast<BuildingType>(id)] = UpgradeType::Upgrade_One;
  }
}

void BuildingManager::LoadRecords() {
  const std::string text = CommonDataHandler::Instance().UnlockedBuildingData();
  bool isCorrected = false;
  // Text that cannot be read counts as an empty list, which leads to a new restaurant below. Each
  // record is a copy and enters the map only after it has been corrected.
  for (auto [type, record] : Json::ReadSaved<Records>(text, "list of buildings").value_or(Records())) {
    // A failure here would take the whole registry with it, so what the tables cannot serve is bent to fit.
    if (!CsvReaderManager::Instance().BuildingConfigDic().contains(type)) {
      Debugger::LogError(Format("The saved building {0} is unknown and is left out", IdOf(type)));
      continue;
    }
    if (record.Level < 1) {
      Debugger::LogError(Format("The saved UnlockedBuildingData has building {0} at level {1}; it is now at level 1",
                                IdOf(type), record.Level));
      // Has to be settled here, as KeepWithinTables looks only for levels above the top.
      record.Level = 1;
      isCorrected = true;
    }
    const int lastSeatLevel = static_cast<int>(GetBuildingConfig(type).SeatsNumList.size()) - 1;
    // The count is an index into SeatsNumList: with five entries a saved 9 becomes 4. Taking the
    // minimum first and the maximum last gives 0 even for an empty list.
    record.IncreaseSeatsCount = std::max(std::min(record.IncreaseSeatsCount, lastSeatLevel), 0);
    record.IncreaseQueueCount = std::max(std::min(record.IncreaseQueueCount, GetQueueMaxLevel(type)), 0);
    // The call stands first because the or would skip it once isCorrected is true, and the record
    // would stay unchecked.
    isCorrected = KeepWithinTables(type, record) || isCorrected;
    unlockedBulidingDataDic[type] = record;
  }
  // Passing isInit leaves the cash alone and keeps the saved stage table from being overwritten
  // before the constructor reads it.
  if (unlockedBulidingDataDic.empty()) UnlockBuilding(BuildingType::Restaurant, true, 1);
  // Only a corrected level or stage triggers this save; a clamped seat or queue count is written
  // with the next one.
  if (isCorrected) SaveUnlockedTown();
}

bool BuildingManager::KeepWithinTables(BuildingType type, BuildingSaveModel& record) const {
  const auto& stages = GetBuildingChangeConfigDic(type);
  const int topLevel = GetBuildingConfig(type).BuildingMaxLevel;
  // If either value is out of bounds, both are set anew, so that the stage matches the level.
  if (record.Level <= topLevel && stages.contains(record.ChangePotId)) return false;
  // Without a stage the building has no price, and so neither has the city's income. At the top level no purchase
  // would bring the stages that the level has passed, so those come with it.
  const int level = std::min(record.Level, topLevel);
  const int stage = ReachedStage(stages, level);
  // Logged before the record changes, since the message shows the old values beside the new ones.
  Debugger::LogError(
      Format("The saved UnlockedBuildingData has building {0} at level {1} and stage {2}, beyond its "
             "tables; it is brought to level {3} and stage {4}",
             IdOf(type), record.Level, record.ChangePotId, level, stage));
  record.Level = level;
  record.ChangePotId = stage;
  return true;
}

const BuildingConfigModel& BuildingManager::GetBuildingConfig(BuildingType type) const {
  return CsvReaderManager::Instance().BuildingConfigDic().at(type);
}

BuildingSaveModel BuildingManager::GetBuildingData(BuildingType type) const {
  return BuildingIsUnlock(type) ? Record(type) : BuildingSaveModel();
}

const BuildingSaveModel& BuildingManager::Record(BuildingType type) const {
  const auto found = unlockedBulidingDataDic.find(type);
  if (found == unlockedBulidingDataDic.end()) Raise("building {} is locked", IdOf(type));
  return found->second;
}

BuildingSaveModel& BuildingManager::Record(BuildingType type) {
  // Without as_const this overload would call itself without end. Casting const away is allowed
  // because the map belongs to an object that is not const here.
  return const_cast<BuildingSaveModel&>(std::as_const(*this).Record(type));
}

std::vector<int> BuildingManager::GetUnlockBuildingIdList() const {
  std::vector<int> ids;
  for (const auto& [type, record] : unlockedBulidingDataDic) ids.push_back(IdOf(type));
  return ids;
}

std::vector<int> BuildingManager::GetUnlockBuildingRandomList() const {
  std::vector<int> ids = GetUnlockBuildingIdList();
  RandomUtils::ListRandom(ids);
  return ids;
}

std::map<BuildingType, int> BuildingManager::BuildingTypeDict() {
  const auto [first, last] = kEnumRange<BuildingType>;
  std::map<BuildingType, int> positions;
  // Positions count from 0, whatever number the first type has.
  for (int id = first; id <= last; ++id) positions[static_cast<BuildingType>(id)] = id - first;
  return positions;
}

const tsl::ordered_map<int, BuildingChangeConfigModel>& BuildingManager::GetBuildingChangeConfigDic(
    BuildingType type) const {
  return CsvReaderManager::Instance().BuildingChangeConfigDic().at(type);
}

const BuildingChangeConfigModel* BuildingManager::GetBuildingChangeConfig(BuildingType type, int changePotId) const {
  const auto& stages = GetBuildingChangeConfigDic(type);
  // Ids 0 and 1 both select the current stage, so stage 1 cannot be asked for by its number once
  // the building is past it. The returned pointer leads into the table and is not the caller's to
  // free.
  const auto found = stages.find(changePotId > 1 ? changePotId : GetBuildingData(type).ChangePotId);
  return found == stages.end() ? nullptr : &found->second;
}

const BuildingChangeConfigModel* BuildingManager::GetNextBuildingChangeConfig(BuildingType type) const {
  // For an unlocked building the sum is at least 2, so it is never taken as a request for the
  // current stage. At the last stage the lookup finds nothing.
  return GetBuildingChangeConfig(type, Truncate(GetBuildingData(type).ChangePotId + 1.0));
}

ToyEffectForBuilding BuildingManager::GetToyEffect(BuildingType type) const {
  return InstanceManager::ToyEffectManager().GetBuildingEffect(IdOf(type));
}

void BuildingManager::ChangeBuilding(BuildingType type) {
  // A locked building must not be selected, because CurrentBuildingModel would raise for it.
  if (!BuildingIsUnlock(type)) Raise("building {} is locked", IdOf(type));
  // Set before the message, so that receivers asking for the current building get the new one.
  currentBuildingType = type;
  MessageManager::Instance().SendMessage(MessageName::BuildingChangeAction, type);
}

// Charges the price without testing the cash, stores and saves a new record, and then informs
// tasks, listeners and analytics.
void BuildingManager::UnlockBuilding(BuildingType type, bool isInit, int level) {
  const BigNumber& price = GetBuildingConfig(type).UnlocBuildingCost;
  ReportProgression("Building", BuildingTypeToString(type));
  if (!isInit) GameDataManager::Instance().GoodsChange(ItemType::Cash, price, false);
  // Replaces a record that already exists, which drops its seat and queue levels.
  unlockedBulidingDataDic[type] = {.Level = level, .ChangePotId = 1};
  SaveUnlockedTown();
  if (!isInit) {  // At the start the stage table has yet to be read.
    bulidingChangePotDataDic[type] = 1;
    SaveBuildingChangePotInfo();
  }
  // The restaurant comes with each new start, so it does not count towards the building tasks.
  if (type != BuildingType::Restaurant) {
    InstanceManager::ChallengeManager().CheckAndChangeTask(TaskType::CreatBuilding, IdOf(type), 0);
    InstanceManager::ChallengeManager().RestActionClearDoingTasks();
  }
  // The record is already saved at this point, but the service data is added only afterwards.
  MessageManager::Instance().SendMessage(MessageName::UnlockNewBuildingAction, type);
  AddBuildingRunTimeDataModel(type);
  ReportProgression("Industry", Format("{0}_{1}", CommonDataHandler::Instance().CurrentCityId(), IdOf(type)));
  if (type == BuildingType::Bar) AdjustHelper::Instance().EventTrace(AdjustHelper::level_1_1002(), false);
}

void BuildingManager::Reset() {
  unlockedBulidingDataDic.clear();
  // With isInit false the restaurant's price is charged and its stage entry goes back to 1. The
  // other buildings' entries stay until their next unlock sets them to 1.
  UnlockBuilding(BuildingType::Restaurant, false, 1);
}

void BuildingManager::SaveUnlockedTown() const {
  CommonDataHandler::Instance().SetUnlockedBuildingData(Json::Write(unlockedBulidingDataDic));
}

void BuildingManager::SaveBuildingChangePotInfo() const {
  CommonDataHandler::Instance().SetBuildingChangePotData(Json::Write(bulidingChangePotDataDic));
}

void BuildingManager::SynchronousBuildingPotData() {
  // Overwrites the entries of unlocked buildings and leaves the others as they are.
  for (const auto& [type, record] : unlockedBulidingDataDic) bulidingChangePotDataDic[type] = record.ChangePotId;
  SaveBuildingChangePotInfo();
}

bool BuildingManager::HasShownBar() {
  return Contains(CommonDataHandler::Instance().HaveShowBuildEffectList(), BuildingType::Bar);
}

void BuildingManager::PlayAdVideo(PlayOccasion occasion) const {
  // Needs both the switch in the tables and the bar in the saved list of shown buildings, so
  // earlier unlocks bring no interstitial.
  if (CsvReaderManager::Instance().BaseConfig().interstitial_new_buiding_control == 1 && HasShownBar()) {
    MaxAdManager::Instance().ShowInterstitial(occasion);
  }
}

void BuildingManager::SetMaxLevel(BuildingType type) {
  // Taking the size as the last stage requires stage ids that run from 1 without gaps.
  const int lastStage = static_cast<int>(GetBuildingChangeConfigDic(type).size());
  // Creates the record if the building is locked, so callers that want only unlocked ones must
  // test first. Neither this nor the new level is saved here.
  BuildingSaveModel& record = unlockedBulidingDataDic[type];
  record.Level = kDeveloperLevel;
  record.ChangePotId = lastStage;
}

void BuildingManager::MaxLevelGM() {
  // Includes locked buildings, which SetMaxLevel thereby unlocks without payment; a single save
  // follows for all of them.
  for (int id = IdOf(BuildingType::Restaurant); id <= IdOf(BuildingType::ScienceMuseum); ++id) {
    SetMaxLevel(static_cast<BuildingType>(id));
  }
  SaveUnlockedTown();
  auto& saved = CommonDataHandler::Instance();
  auto shown = saved.HaveShowBuildEffectList();
  for (const auto& [type, record] : unlockedBulidingDataDic) {
    AddMissing(shown, type);
    // Only buildings that were locked until now lack service data; the others keep their queues
    // and batches.
    if (!CheckRunTimeDadaIsValid(IdOf(type))) AddBuildingRunTimeDataModel(type);
  }
  saved.SetHaveShowBuildEffectList(shown);
  saved.SetCurrentCityId(static_cast<int>(CsvReaderManager::Instance().CityConfigDic().size()));
  // Sent last, once the records, the shown list and the city are stored.
  MessageManager::Instance().SendMessage(MessageName::SetAllBuildingMaxLevel);
}

void BuildingManager::SetBuildingMaxLevelGM(std::string_view id) {
  // Text that is not a number becomes 0, and an id that is not unlocked ends the command with
  // nothing changed.
  const auto type = static_cast<BuildingType>(TryParseNumber<int>(id).value_or(0));
  if (!BuildingIsUnlock(type)) return;
  SetMaxLevel(type);
  SaveUnlockedTown();
  MessageManager::Instance().SendMessage(MessageName::SetBuildingMaxLevel, type);
}

const BuildingManager::Points& BuildingManager::CashEffectPositions() const {
  return MapPoints::Named("Building/CashEffect");
}

const BuildingManager::Points& BuildingManager::UnlockBuildingEffectPots() const {
  return MapPoints::Named("Building/BuildingUnlock");
}

const BuildingManager::Points& BuildingManager::CameraShowPots() const { return MapPoints::Named("Camera/Building"); }

const BuildingManager::Points& BuildingManager::BuildingShowPos() const {
  return MapPoints::Named("Building/BuildingCamera");
}

const BuildingManager::Points& BuildingManager::ReferencePoint() {
  // Converted to world space on the first call and then kept, so a later change of the map points
  // would not show. An empty result is looked up again.
  if (referencePoint.empty()) referencePoint = MapPoints::InWorld("Building/ReferencePoint");
  return referencePoint;
}

const BuildingManager::Points& BuildingManager::GetCarRunWay(int way) const {
  // Numbers other than 1 and 2, such as 0 or 7, lead to track 3.
  return MapPoints::Named(Format("Building/RacingCar_{0}", way == 1 || way == 2 ? way : 3));
}

}  // namespace seafront
