/*
 * Works out how many cars arrive by multiplying the billboard level's base figure by a campaign
 * factor, and handles the purchase of both. Init loads the saved state once, and after that
 * UpdateState has to run regularly to count the campaign down and end it. The factor vistorRate
 * doubles as the running flag: a value other than Defalut_Rate means that a campaign is on. Starts
 * and ends are announced by message, and listeners then read the new state from here.
 */
#include "features/marketing/MarketingManager.h"

#include <algorithm>
#include <utility>

#include "city/buildings/BuildingManager.h"
#include "city/hotel/HotelManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"
#include "core/utils/RandomUtils.h"
#include "core/wallet/GameDataManager.h"
#include "features/tasks/ChallengeManager.h"
#include "platform/base/Format.h"
#include "platform/base/Numeric.h"
#include "platform/json/Json.h"
#include "ui/sound/SoundManager.h"

namespace seafront::inline Marketing {

namespace {

/// A cash campaign's price factor counts in this many seconds of the city's income.
constexpr double kPriceBaseSeconds = 60;

void AnnounceCampaignChange() { MessageManager::Instance().SendMessage(MessageName::MarketingStateChangeAction); }

}  // namespace

void MarketingManager::Init() {
  // A second load would switch the factor back on for a campaign that has already ended, because
  // the campaign stays saved.
  if (std::exchange(isInit, true)) return;
  currentBillboardLevel = CommonDataHandler::Instance().BillboardSaveData();
  CarryOverHotelLevel();

  // Whether the saved campaign is over is left to the next tick.
  marketingSaveModel =
      Json::ReadSaved<MarketingSaveModel>(CommonDataHandler::Instance().MarketingData(), "MarketingData");
  // A saved type that the table no longer has is passed over, since the lookup would throw. The
  // factor then stays at 1 and UpdateState leaves the campaign alone.
  if (marketingSaveModel && CsvReaderManager::Instance().MarketingConfigModelDic().contains(marketingSaveModel->Type)) {
    vistorRate = static_cast<float>(GetMarketingConfigModelDataByType(marketingSaveModel->Type).AdVistor);
  }
  AnnounceCampaignChange();
  RandomPrice();
}

void MarketingManager::CarryOverHotelLevel() {
  auto& saved = CommonDataHandler::Instance();
  // In older versions the hotel's level set the traffic.
  if (!saved.IsUpgradeUser() || currentBillboardLevel != 1 || saved.IsExchangeHotelLevelToBillboardLevel()) {
    return;
  }
  // The flag set below keeps a later Init from copying the hotel's level again after RestCity has
  // put the billboard back to 1.
  currentBillboardLevel = InstanceManager::HotelManager().CurrentHotelLevel();
  SaveBillboardData();
  saved.SetIsExchangeHotelLevelToBillboardLevel(true);
}

// The campaign is kept in the device's clock, so setting that back must not lengthen it.
void MarketingManager::UpdateState() {
  if (!IsBuffState()) return;
  MarketingSaveModel& campaign = marketingSaveModel.value();
  if (TimeUtils::FollowClock(campaign.PurchaseTime, lastSeenSeconds, TimeUtils::GetCurrentUTSeconds())) {
    SaveMarketingData();
  }
  // Bought at 1000 with a period of 600, the campaign has 1000 + 600 - 1200 = 400 seconds left at
  // 1200. At 1600 the result is 0 and it still runs; at 1601 it is -1 and the campaign ends.
  lastTime = Truncate<std::int64_t>(static_cast<double>(campaign.PurchaseTime) +
                                    GetMarketingConfigModelDataByType(campaign.Type).AdPeroid -
                                    static_cast<double>(TimeUtils::GetCurrentUTSeconds()));
  if (lastTime >= 0) return;
  lastTime = 0;
  // The factor is reset before the message goes out, so that a listener asking IsBuffState already
  // sees the campaign as over.
  vistorRate = Defalut_Rate;
  AnnounceCampaignChange();
}

float MarketingManager::GetCarRefrashData() const {
  // A base figure of 12 with a factor of 1.5 gives 18 cars.
  return CsvReaderManager::Instance().BillboardConfigDic().at(BillboardRow()).CarGet * vistorRate;
}

void MarketingManager::RandomPrice() {
  auto& campaigns = CsvReaderManager::Instance().MarketingConfigModelDic();
  for (const auto& [type, campaign] : campaigns) {
    // The drawn price is kept in the config row itself, so the price shown, the check in
    // IsEnablePurchase and the payment agree until the next draw.
    if (campaign.CostType == MarketCostType::Cash) campaigns.at(type).RealPrice = RealGetPriceByType(type);
  }
}

BigNumber MarketingManager::RealGetPriceByType(int type) {
  const auto& campaign = GetMarketingConfigModelDataByType(type);
  // If the base period earns 6,000 and the draw gives 5, the price is 30,000.
  const float factor = RandomUtils::GetRandom(static_cast<float>(campaign.MinAdPriceMulti),
                                              static_cast<float>(campaign.MaxAdPriceMulti));
  return InstanceManager::BuildingManager().GetAllBuildingIncome(kPriceBaseSeconds).Multiply(factor);
}

const MarketingConfigModel& MarketingManager::GetMarketingConfigModelDataByType(int type) {
  return CsvReaderManager::Instance().MarketingConfigModelDic().at(type);
}

std::string MarketingManager::BonusText(int type) {
  // A factor of 1.25 gives 1.25 * 100 - 100 = 25, shown as "+25%".
  return Format("+{0}%", GetMarketingConfigModelDataByType(type).AdVistor * 100 - 100);
}

bool MarketingManager::IsEnablePurchase(int type) const {
  const auto& campaign = GetMarketingConfigModelDataByType(type);
  auto& wallet = GameDataManager::Instance();
  switch (campaign.CostType) {
    // For gold, MinAdPriceMulti is the price itself and not a factor on the income, as it is for
    // cash.
    case MarketCostType::Gold: return wallet.CurrencyIsEnough(ItemType::GoldBrick, campaign.MinAdPriceMulti);
    case MarketCostType::Cash: return wallet.CurrencyIsEnough(ItemType::Cash, campaign.RealPrice);
    case MarketCostType::Video: return true;
  }
  return false;
}

void MarketingManager::Purchase(int type, bool isGuide) {
  if (!IsEnablePurchase(type) && !isGuide) return;
  const auto& campaign = GetMarketingConfigModelDataByType(type);
  auto& wallet = GameDataManager::Instance();
  // `campaign` refers to the live config row, so the cash has to be taken before RandomPrice below
  // overwrites RealPrice.
  if (campaign.CostType == MarketCostType::Cash) wallet.GoodsChange(ItemType::Cash, campaign.RealPrice, false);
  if (campaign.CostType == MarketCostType::Gold)
    wallet.GoodsChange(ItemType::GoldBrick, campaign.MinAdPriceMulti, false);

  marketingSaveModel = {.Type = type, .PurchaseTime = TimeUtils::GetCurrentUTSeconds()};
  // The clock may have been set back since an earlier campaign was last looked at; this one begins now.
  lastSeenSeconds = marketingSaveModel->PurchaseTime;
  vistorRate = static_cast<float>(campaign.AdVistor);
  // The full period is set at once instead of on the next tick, because the rows show a campaign
  // as running only while LastTime is above 0.
  lastTime = campaign.AdPeroid;
  SaveMarketingData();
  RandomPrice();
  AnnounceCampaignChange();
  SoundManager::Instance().PlayOneShot(AudioClipType::Marketing);
}

int MarketingManager::GetMaxLv() { return static_cast<int>(CsvReaderManager::Instance().BillboardConfigDic().size()); }

// Keeps the lookup within 1 and the table's size, so the rows have to be numbered from 1 without
// gaps. With 20 rows, level 25 reads row 20 and level 0 reads row 1.
int MarketingManager::BillboardRow() const { return std::max(1, std::min(currentBillboardLevel, GetMaxLv())); }

BigNumber MarketingManager::BillboardUpgradeCost() const {
  return CsvReaderManager::Instance().BillboardConfigDic().at(BillboardRow()).UpgradeCost;
}

bool MarketingManager::IsEnableUpgradeBillboard() const {
  // The level has to be checked as well, because at the top level BillboardUpgradeCost still
  // returns the last row's price.
  return !IsBillboardMaxLevel() && GameDataManager::Instance().CurrencyIsEnough(ItemType::Cash, BillboardUpgradeCost());
}

void MarketingManager::UpgradeBillboard(const std::function<void(bool)>& callback) {
  if (!IsEnableUpgradeBillboard()) return;
  // The cost depends on the current level, so it is paid before the level goes up.
  GameDataManager::Instance().GoodsChange(ItemType::Cash, BillboardUpgradeCost(), false);
  ++currentBillboardLevel;
  InstanceManager::ChallengeManager().CheckAndChangeTask(TaskType::ADLvUpCount, 0, 0);
  SaveBillboardData();
  if (callback) callback(true);
}

void MarketingManager::RestCity() {
  currentBillboardLevel = 1;
  SaveBillboardData();
}

void MarketingManager::SaveMarketingData() const {
  CommonDataHandler::Instance().SetMarketingData(Json::Write(marketingSaveModel));
}

void MarketingManager::SaveBillboardData() const {
  CommonDataHandler::Instance().SetBillboardSaveData(currentBillboardLevel);
}

}  // namespace seafront::inline Marketing
