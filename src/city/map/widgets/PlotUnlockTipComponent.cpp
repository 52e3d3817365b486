/*
 * Runs the panel over a block in one of two modes, chosen by InitItem: an offer to buy the block
 * for cash, or a countdown that gold ends and a video shortens. InitItem must come first, since it
 * sets the building and, through it, the city whose config gives the prices and times. The
 * countdown is read again from the saved stamp, so the buttons change that stamp and not just
 * outTime. Buying, paying gold and running out of time all finish in GetNewBlock, which announces
 * the end and hides the panel.
 */
#include "city/map/widgets/PlotUnlockTipComponent.h"

#include <fmt/core.h>

#include "city/buildings/BuildingManager.h"
#include "city/buildings/CityManager.h"
#include "city/map/Blocks.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/numbers/BigNumber.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"
#include "core/wallet/GameDataManager.h"
#include "core/wallet/ItemType.h"
#include "platform/base/Time.h"
#include "platform/templates/Fields.h"
#include "services/offers/ShowAdPlace.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/prices/PriceButton.h"
#include "ui/rewards/CommonButton.h"

namespace seafront {
namespace {

constexpr float kCountdownRefreshSeconds = 1;

}  // namespace

// The id must be the number of a BuildingType. It is stored before anything else, because both
// update paths look up their city, name or time by it.
void PlotUnlockTipComponent::InitItem(int id, bool isUnlocked) {
  buildingType = static_cast<BuildingType>(id);
  isUnlocked ? UpdateCdTypeStatus() : UpdateUnlockPartShow();
  UpdateBlockTipStatus(isUnlocked);
}

void PlotUnlockTipComponent::Bind(Fields& fields) {
  fields.Required("_UnlockGo", unlockGo);
  fields.Required("_UnlockCostLabel", unlockCostLabel);
  fields.Required("_UnlockBtnSprite", unlockBtnSprite);
  fields.Required("_BuildingNameLabel", buildingNameLabel);
  fields.Required("_TimeGo", timeGo);
  fields.Required("_ProgressValue", progressValue);
  fields.Required("_OutTimeLabel", outTimeLabel);
  fields.Required("_GoldBuyCostLabel", goldBuyCostLabel);
  fields.Required("_GoldBuyBtnSprite", goldBuyBtnSprite);
  fields.Required("_VideoTimeLabel", videoTimeLabel);
  fields.Required("_VideoBtnSprite", videoBtnSprite);
}

void PlotUnlockTipComponent::OnComponentInit() {
  unlockBtnSprite->Object().OnClick([this] { OnUnlockBtnClick(); });
  goldBuyBtnSprite->Object().OnClick([this] { OnGoldBuyBtnClick(); });
  videoBtnSprite->Object().OnClick([this] { OnVideoBtnClick(); });
}

// Adds up fixed steps and does the real work once a second. The time left is asked for anew rather
// than counted down here, so missed steps cause no drift.
void PlotUnlockTipComponent::OnComponentFixedUpdate() {
  if (!isCountingDown) return;
  sinceRefresh += Time::kFixedStep;
  if (sinceRefresh < kCountdownRefreshSeconds) return;
  sinceRefresh = 0;
  // A countdown that ended a while ago can give a negative number; it is held at 0 so that the
  // label and the bar never go below empty.
  outTime = std::max<std::int64_t>(Blocks::CountdownLeft(buildingType), 0);
  if (outTime == 0) GetNewBlock();
  UpdateCdTime();
}

std::vector<MessageName> PlotUnlockTipComponent::AddMessage() {
  return {MessageName::CashChangeAction, MessageName::GoldBrickChangeAction};
}

void PlotUnlockTipComponent::HandleMessage(const MessageBody& body) {
  if (!Object().ActiveSelf()) return;  // It is brought up to date when it is shown.
  body.name == MessageName::CashChangeAction ? UpdateCashBtnStatu() : UpdateGoldBtnStatu();
}

// Valid once cityId has been set by one of the two update methods; at() throws for a city that is
// not in the config.
const CityConfigModel& PlotUnlockTipComponent::CityConfig() const {
  return InstanceManager::CityManager().CityConfigDic().at(cityId);
}

// The block on offer belongs to the city after the current one. cityId has to be set before the
// price is shown, since CityConfig reads it.
void PlotUnlockTipComponent::UpdateUnlockPartShow() {
  cityId = CommonDataHandler::Instance().CurrentCityId() + 1;
  SetUILocalize(buildingNameLabel, InstanceManager::BuildingManager().GetBuildingConfig(buildingType).BuildingName);
  UpdateCashBtnStatu();
}

// Here the city comes from the building itself, as the block is already bought. A countdown that
// has run out in the meantime ends at once, with no prices drawn.
void PlotUnlockTipComponent::UpdateCdTypeStatus() {
  cityId = Blocks::CityOf(buildingType);
  outTime = Blocks::CountdownLeft(buildingType);
  if (outTime <= 0) return GetNewBlock();
  UpdateCdTime();
  UpdateGoldBtnStatu();
  videoTimeLabel->SetText(fmt::format("-{}s", CityConfig().BlockUnlockAd));
}

void PlotUnlockTipComponent::UpdateBlockTipStatus(bool isUnlocked) {
  unlockGo->SetActive(!isUnlocked);
  timeGo->SetActive(isUnlocked);
  isCountingDown = isUnlocked;
}

void PlotUnlockTipComponent::UpdateCashBtnStatu() {
  const BigNumber& cost = CityConfig().CityUnlockCost;
  PriceButton::Show(*unlockBtnSprite, *unlockCostLabel, cost,
                    GameDataManager::Instance().CurrencyIsEnough(ItemType::Cash, cost));
}

void PlotUnlockTipComponent::UpdateGoldBtnStatu() {
  const int cost = CityConfig().BlockUnlockGoldNum;
  PriceButton::Show(*goldBuyBtnSprite, *goldBuyCostLabel, cost,
                    GameDataManager::Instance().CurrencyIsEnough(ItemType::GoldBrick, cost));
}

// The bar shows the share of time that is left, so it empties: 900 of 3600 seconds gives 0.25. A
// block time of 0 gives an empty bar in place of a division by zero.
void PlotUnlockTipComponent::UpdateCdTime() {
  outTimeLabel->SetText(TimeUtils::GetTimeDay(static_cast<double>(outTime)));
  const auto whole = static_cast<float>(CityConfig().BlockUnlockTime);
  progressValue->SetFillAmount(whole > 0 ? static_cast<float>(outTime) / whole : 0);
}

// Buys the block and opens it with no countdown. The price comes from the cityId stored when the
// offer was shown, so it does not depend on the current city moving on. BuyNewBlockAction goes out
// before the end of the countdown is announced.
void PlotUnlockTipComponent::OnUnlockBtnClick() {
  SaveUnlockBlockTime(0);
  GameDataManager::Instance().GoodsChange(ItemType::Cash, CityConfig().CityUnlockCost, false);
  InstanceManager::CityManager().UnlockNewBlock();
  MessageManager::Instance().SendMessage(MessageName::BuyNewBlockAction, IdOf(buildingType));
  GetNewBlock();
}

void PlotUnlockTipComponent::OnGoldBuyBtnClick() {
  SaveUnlockBlockTime(0);
  GameDataManager::Instance().GoodsChange(ItemType::GoldBrick, CityConfig().BlockUnlockGoldNum, false);
  GetNewBlock();
}

void PlotUnlockTipComponent::OnVideoBtnClick() {
  CommonButton::VideoBtnClick([self = Ref<PlotUnlockTipComponent>(this)] { self->ShortenCountdown(); },
                              ShowAdPlace::Ad_Block_Cd);
}

// With a BlockUnlockAd of 600, a countdown with 500 left ends now, and one with 1000 left goes to
// 400. With exactly 600 left it goes to 0 and the next refresh is left to end it.
void PlotUnlockTipComponent::ShortenCountdown() {
  const int seconds = CityConfig().BlockUnlockAd;
  if (outTime < seconds) {
    outTime = 0;
    SaveUnlockBlockTime(0);
    return GetNewBlock();
  }
  outTime -= seconds;
  // The stamp is moved back by the same number of seconds. Without this the next refresh would
  // read the old time left and undo the cut.
  const auto stamps = CommonDataHandler::Instance().UnlockNewBlockTimeDic();
  SaveUnlockBlockTime(stamps.at(BuildingManager::BuildingTypeToString(buildingType)) - seconds);
}

// Reads the whole map, changes the one entry and writes it all back, so the stamps of other blocks
// are kept.
void PlotUnlockTipComponent::SaveUnlockBlockTime(std::int64_t stamp) const {
  auto stamps = CommonDataHandler::Instance().UnlockNewBlockTimeDic();
  stamps[BuildingManager::BuildingTypeToString(buildingType)] = stamp;
  CommonDataHandler::Instance().SetUnlockNewBlockTimeDic(stamps);
}

// Stops the ticking before the message goes out, so that this countdown is not ended a second time
// by a later fixed step.
void PlotUnlockTipComponent::GetNewBlock() {
  isCountingDown = false;
  MessageManager::Instance().SendMessage(MessageName::NewBlockCdOverAction, IdOf(buildingType));
  Object().SetActive(false);
}

}  // namespace seafront
