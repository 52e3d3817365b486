/*
 * Keeps the hotel's level and improvements in a saved record and derives the room total and the
 * price per room from it. Both are cached, so whatever changes their inputs has to call
 * `RecountRooms` or `UpdateHotelPrice`. Cars entering and leaving move `usingRooms`, which
 * multiplies the price into income. Purchases check the cash, take it, change the record, save it
 * and refresh the cached value concerned.
 */
#include "city/hotel/HotelManager.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "city/buildings/BuildingManager.h"
#include "city/traffic/CarManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/Debugger.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/wallet/GameDataManager.h"
#include "features/marketing/MarketingManager.h"
#include "features/tasks/ChallengeManager.h"
#include "features/toys/ToyEffectManager.h"
#include "screens/reset/ResetManager.h"
#include "screens/tutorial/GuideManager.h"
#include "ui/sound/SoundManager.h"

namespace seafront::inline Hotel {
namespace {

constexpr const char* kBonusRoomsPackage = "2002";

const BaseConfigModel& HotelTuning() { return CsvReaderManager::Instance().BaseConfig(); }

const HotelConfigModel& HotelRow(int level) { return CsvReaderManager::Instance().HotelConfigDic().at(level); }

// The row count stands for the top level, which requires levels numbered from 1 without gaps.
int HighestHotelLevel() { return static_cast<int>(CsvReaderManager::Instance().HotelConfigDic().size()); }

bool HasCashFor(const BigNumber& cost) { return GameDataManager::Instance().CurrencyIsEnough(ItemType::Cash, cost); }

}  // namespace

void HotelManager::Init() {
  if (!std::exchange(isInit, true)) RealInit();
}

void HotelManager::RealInit() {
  hotelModel = Json::ReadSaved<HotelModel>(CommonDataHandler::Instance().HotelData(), "hotel").value_or(HotelModel());
  // A level that the table lacks would leave the hotel without a room for the whole run.
  if (const int level = std::max(std::min(hotelModel.Level, HighestHotelLevel()), 1); level != hotelModel.Level) {
    // With 50 rows, a level of 60 becomes 50 and one of 0 becomes 1.
    Debugger::LogError(Format("The saved HotelData has level {0}, which the hotel table lacks, and is brought to {1}",
                              hotelModel.Level, level));
    hotelModel.Level = level;
  }
  Save();
  // Occupancy isn't part of the record, so it starts from zero and is built up again by
  // `EnterHotel`.
  usingRooms = 0;
  // Must follow the correction above, since the total is looked up by level.
  totalRooms = GetTotalNums();
  UpdateHotelPrice();
}

void HotelManager::UpdateDataTest() {
  totalRooms = GetTotalNums();
  UpdateHotelPrice();
}

void HotelManager::CityReset() {
  hotelModel = {};
  // `RealInit` reads the saved data back, so the blank record has to be stored first or the old
  // hotel would return.
  Save();
  RealInit();
}

void HotelManager::Save() const { CommonDataHandler::Instance().SetHotelData(Json::Write(hotelModel)); }

int HotelManager::GetTotalNums() const {
  return HotelRow(hotelModel.Level).HotelRoomNum +
         CsvReaderManager::Instance().PackageConfigDic().at(kBonusRoomsPackage).ExtraDiamondNum;
}

void HotelManager::RecountRooms() {
  // The cars are told the difference, so the old total must still be in place: going from 20 to 25
  // rooms passes 5, while assigning first would pass 0.
  InstanceManager::CarManager().UpgradeHotelAddRoom(GetTotalNums() - totalRooms);
  totalRooms = GetTotalNums();
}

void HotelManager::RefeshTotalRoomCount() {
  RecountRooms();
  MessageManager::Instance().SendMessage(MessageName::HotelTotalNumChange);
}

void HotelManager::ExistHotel() {
  // The count stops at zero, but the message goes out even when there was no room to free.
  if (usingRooms > 0) --usingRooms;
  MessageManager::Instance().SendMessage(MessageName::CarLeaveCityAction);
}

void HotelManager::UpdateHotelPrice() {
  const BaseConfigModel& config = HotelTuning();
  BigNumber price = BigNumber(config.hotel_base_price).Multiply(InstanceManager::ResetManager().CurrentBuffMult());
  // Guard and camera are both worked out from the plain price and added, not compounded: a price
  // of 100 with factors 0.5 and 0.25 gives 175 before the last two multipliers.
  const BigNumber guard = BigNumber(price).Multiply(IsHadSafety() ? config.hotel_guard_multi : 0);
  const BigNumber camera = BigNumber(price).Multiply(IsHadCamare() ? config.hotel_camera_multi : 0);
  profitPerSecond = price.Add(guard)
                        .Add(camera)
                        .Multiply(InstanceManager::ToyEffectManager().InterestEffectValue())
                        .Multiply(config.purchase_buff_multi);
}

void HotelManager::ReceiveRewardForSecond() const {
  GameDataManager::Instance().GoodsChange(ItemType::Cash, ProfitPerSecond().Multiply(usingRooms), true);
}

BigNumber HotelManager::GetProfitPerMinutes() const { return ProfitPerSecond().Multiply(usingRooms).Multiply(60); }

bool HotelManager::IsHotelMaxLevel() const { return hotelModel.Level >= HighestHotelLevel(); }

bool HotelManager::HasAddRoomCash() const { return HasCashFor(UpgradeHotelPrice()); }

BigNumber HotelManager::UpgradeHotelPrice() const { return HotelRow(hotelModel.Level).UpgradeCoast; }

void HotelManager::AddRoom(const BigNumber& cost, int upgardeCount) {
  // Until the tutorial is complete, the hotel can be raised from level 1 but no further.
  const bool heldByTutorial = !InstanceManager::GuideManager().IsGuideComplete() && hotelModel.Level > 1;
  if (IsHotelMaxLevel() || heldByTutorial || !HasCashFor(cost)) return;
  GameDataManager::Instance().GoodsChange(ItemType::Cash, cost, false);
  // The count is taken as given, so the caller must keep the sum within the table;
  // `GetMaxBuySeatsCost` ends its count at the top level. The price per room needs no update, as
  // it doesn't depend on the level.
  hotelModel.Level += upgardeCount;
  InstanceManager::ChallengeManager().CheckAndChangeTask(TaskType::HotelLvUpCount, 0, 0);
  RecountRooms();
  SoundManager::Instance().PlayOneShot(AudioClipType::Upgrade_Success);
  MessageManager::Instance().SendMessage(MessageName::UpgradeHotelSuccessAction);
  Save();
}

MaxPurchase HotelManager::GetMaxBuySeatsCost() const {
  if (IsHotelMaxLevel()) return {UpgradeHotelPrice(), 0};
  if (!HasAddRoomCash()) return {UpgradeHotelPrice(), 1};
  // The callback prices the step after `bought` levels: at level 7 with 2 bought it reads row 9.
  // On reaching the top level it returns nothing, as no step leads on from there.
  return MaxPurchase::Count(UpgradeHotelPrice(), [this](int bought) -> std::optional<BigNumber> {
    const int level = hotelModel.Level + bought;
    if (level >= HighestHotelLevel()) return std::nullopt;
    return HotelRow(level).UpgradeCoast;
  });
}

BigNumber HotelManager::IncreaseSafetyPrice() const { return HotelTuning().hotel_guard_cost; }

bool HotelManager::IsEnableRecruitmentSafety() const { return !IsHadSafety() && HasCashFor(IncreaseSafetyPrice()); }

void HotelManager::RecruitmentSafety() {
  if (IsEnableRecruitmentSafety()) BuyImprovement(hotelModel.IsHadSafety, IncreaseSafetyPrice());
}

BigNumber HotelManager::IncreaseCameraPrice() const { return HotelTuning().hotel_camera_cost; }

bool HotelManager::IsEnableInstallCamera() const { return !IsHadCamare() && HasCashFor(IncreaseCameraPrice()); }

void HotelManager::InstallCamera() {
  if (IsEnableInstallCamera()) BuyImprovement(hotelModel.IsHadCamare, IncreaseCameraPrice());
}

void HotelManager::BuyImprovement(bool& owned, const BigNumber& cost) {
  // `owned` refers to a flag inside `hotelModel`, so it has to be set before the save and the new
  // price, which both read it. Cash is checked by the callers.
  owned = true;
  GameDataManager::Instance().GoodsChange(ItemType::Cash, cost, false);
  Save();
  UpdateHotelPrice();
}

int HotelManager::GetVistorCountPerMinutes() const {
  constexpr int kUsual = CarManager::Default_Passenger_Count;
  const float cars = InstanceManager::MarketingManager().GetCarRefrashData();
  const double effect = InstanceManager::ToyEffectManager().MorePersonSharCarEffectValue();
  if (effect == 1.0) return Truncate(kUsual * cars);
  const std::vector<int>& weights = HotelTuning().visitor_in_car_weight;
  const double fuller = std::accumulate(weights.begin(), weights.end(), 0.0) - weights.at(0);
  // The effect multiplies the chance of a car with extra passengers. Weights {80, 15, 5} give it
  // 20 of 100, and an effect of 2 makes that 0.4.
  const double fullerShare = effect * fuller / (fuller + weights[0]);
  double passengers = 0;
  // Entry k stands for k passengers above the usual. In that example the extras average 1.25, so a
  // car brings 0.4 * 1.25 = 0.5 more than usual, or 5 more per ten cars.
  for (int k = 1; k < std::ssize(weights); ++k) passengers += fullerShare * (k + kUsual) * weights[k] / fuller;
  return Truncate((passengers + (1 - fullerShare) * kUsual) * cars);
}

bool HotelManager::IsShowRedNode() const {
  // With 40 in the queues, a full hotel of 19 rooms shows the mark and one of 20 doesn't.
  return totalRooms < InstanceManager::BuildingManager().GetAllQueueCount() / 2 && IsFull();
}

}  // namespace seafront::inline Hotel
