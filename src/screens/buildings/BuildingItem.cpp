/*
 * Keeps one purchase row in step with the manager's records and turns taps and holds into
 * purchases. `InitComponent` ties the row to a building and a kind, then `UpdateItemShow` works
 * out whether anything is left to buy and stores the price and count in `offer`. Taps and holds
 * read that stored state instead of working it out again, so each purchase, mode change or cash
 * change has to refresh it. `buildingItemType` steers nearly every step, with building levels as
 * the default case.
 */
#include "screens/buildings/BuildingItem.h"

#include "city/buildings/BuildingManager.h"
#include "core/base/InstanceManager.h"
#include "core/wallet/GameDataManager.h"
#include "platform/animation/Tween.h"
#include "platform/localization/Localization.h"
#include "platform/templates/Fields.h"
#include "platform/templates/StyleColor.h"
#include "platform/widgets/ParticleSystem.h"
#include "screens/buildings/BuyModeSwitch.h"
#include "services/offers/MaxAdManager.h"
#include "ui/effects/LongProssHelp.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/prices/PriceButton.h"
#include "ui/prices/WidgetLooks.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {

void BuildingItem::Bind(Fields& fields) {
  fields.Required("_TtileLabel", ttileLabel);
  fields.Required("_DescLabel", descLabel);
  fields.Required("_BtnSprite", btnSprite);
  fields.Required("_BtnDescLabel", btnDescLabel);
  fields.Required("_CostLabel", costLabel);
  fields.Required("_MaxLevelGo", maxLevelGo);
  fields.Required("_IconGoArray", iconGoArray);
  fields.Required("_UpLevelParticle", upLevelParticle);
  fields.Required("_IconBounce", iconBounce);
}

void BuildingItem::InitComponent(const BuildingConfigModel& config, BuildingItemType kind, int buildingLevel) {
  // Only the address is kept, so the configuration must outlive the row's use of it.
  configModel = &config;
  btnSprite->Object().OnClick([this] { OnUpgradeBtnClick(); });
  // The icons stand in the order of the enum's values: for `IncreaseSeats`, 1, only the second is
  // active.
  for (int index = 0; const Ref<Node>& icon : iconGoArray) icon->SetActive(index++ == static_cast<int>(kind));
  // `BuildingView` calls this again for each building it turns to; the hold helper is looked up
  // and given its callback only the first time.
  if (!longProssHelp) {
    longProssHelp = btnSprite->Object().Get<LongProssHelp>();
    longProssHelp->SetCallBack([this] { return OnHoldRepeat(); });
  }
  // The seat row is left out because its title and description depend on cash and level;
  // `UpdateSeatTexts` sets them at each refresh.
  if (kind != BuildingItemType::IncreaseSeats) {
    const bool isLevel = kind == BuildingItemType::UpgradeBuilding;
    ShowTitle(isLevel ? config.UpgradeTitle : config.IncreaseQueueTitle, true);
    SetUILocalize(descLabel, isLevel ? config.UpgradeDesc : config.IncreaseQueueDesc);
  }
  UpdateItemShow(kind, buildingLevel, false);
}

void BuildingItem::UpdateItemShow(BuildingItemType kind, int buildingLevel, bool isUpgradeSuccess) {
  // Comes first, since `IsBelowMaximum`, `OneLevelCost` and `MaxLevels` all choose by it.
  buildingItemType = kind;
  upgradeType = InstanceManager::BuildingManager().UpgradeTypeDic().at(Config().BuildingType);
  isCanUpgrade = IsBelowMaximum(buildingLevel);
  if (isCanUpgrade) {
    // The offer must be ready before the texts and the button below, which read its cost and
    // count. One level costing 500 becomes {500, 1}.
    offer = upgradeType == UpgradeType::Upgrade_One ? MaxPurchase{OneLevelCost(isUpgradeSuccess), 1} : MaxLevels();
  } else {
    // Nothing is left to buy, so a hold in progress ends here.
    longProssHelp->SetIsPrssing(false);
  }
  if (kind == BuildingItemType::IncreaseSeats) UpdateSeatTexts();
  maxLevelGo->SetActive(!isCanUpgrade);
  btnSprite->Object().SetActive(isCanUpgrade);
  UpdateBtnDesc();
  // Follows `UpdateSeatTexts`, which renews the `isCanUpgradeByLevel` that the seat row's button
  // depends on.
  if (isCanUpgrade) UpdateBtnStatus();
}

void BuildingItem::HandleMessage(const MessageBody& /*body*/) {
  // Cash decides how many levels the largest purchase holds, so that offer is worked out anew; the
  // price of a single level does not hang on cash and stays.
  if (isCanUpgrade && upgradeType == UpgradeType::Upgrade_Max) offer = MaxLevels();
  if (buildingItemType == BuildingItemType::IncreaseSeats) ShowSeatTitle();
  UpdateBtnStatus();
  UpdateBtnDesc();
}

const BuildingConfigModel& BuildingItem::Config() const {
  // Catches a row that is refreshed or tapped before `InitComponent`.
  if (configModel == nullptr) Raise("the row has not been given a building");
  return *configModel;
}

bool BuildingItem::IsBelowMaximum(int buildingLevel) const {
  const BuildingManager& buildings = InstanceManager::BuildingManager();
  const BuildingSaveModel record = buildings.GetBuildingData(Config().BuildingType);
  switch (buildingItemType) {
    // Each entry is the cost of one step: with five entries a count of 4 can still grow and a
    // count of 5 is the maximum.
    case BuildingItemType::IncreaseSeats: return record.IncreaseSeatsCount < std::ssize(Config().SeatsUpgradeCostList);
    case BuildingItemType::IncreaseQueue:
      return record.IncreaseQueueCount < buildings.GetQueueMaxLevel(Config().BuildingType);
    default: return buildingLevel < Config().BuildingMaxLevel;
  }
}

BigNumber BuildingItem::OneLevelCost(bool isUpgradeSuccess) const {
  BuildingManager& buildings = InstanceManager::BuildingManager();
  const BuildingType type = Config().BuildingType;
  switch (buildingItemType) {
    case BuildingItemType::IncreaseSeats: return buildings.GetUpgradeSeatsCost(type);
    case BuildingItemType::IncreaseQueue: return buildings.GetUpgradeQueueCost(type);
    // Only the level row passes the flag on; for seats and queue it changes nothing.
    default: return buildings.GetUpdradeBuildingCost(type, isUpgradeSuccess);
  }
}

MaxPurchase BuildingItem::MaxLevels() const {
  BuildingManager& buildings = InstanceManager::BuildingManager();
  const BuildingType type = Config().BuildingType;
  switch (buildingItemType) {
    case BuildingItemType::IncreaseSeats: return buildings.GetUpgardeSeatsMaxLevelCost(type);
    case BuildingItemType::IncreaseQueue: return buildings.GetUpgardeQueueMaxLevelCost(type);
    default: return buildings.GetUpgardeMaxLevelCost(type);
  }
}

bool BuildingItem::HasCash() const { return GameDataManager::Instance().CurrencyIsEnough(ItemType::Cash, offer.cost); }

void BuildingItem::ShowTitle(std::string_view key, bool isMet) {
  ttileLabel->SetText(Format("[{1}]{0}", Localization::Get(key), StyleColorMark(isMet ? "inkBlue" : "inkRed")));
}

// Red while the cash or the building's level is short of the next seat level.
void BuildingItem::ShowSeatTitle() {
  // At the maximum the title stays blue whatever the cash, as there is no next price to meet.
  ShowTitle(Config().IncreaseSeatsTitle, !isCanUpgrade || (HasCash() && isCanUpgradeByLevel));
}

void BuildingItem::UpdateSeatTexts() {
  const BuildingManager& buildings = InstanceManager::BuildingManager();
  const BuildingType type = Config().BuildingType;
  if (isCanUpgrade) isCanUpgradeByLevel = buildings.IsCanUpgradeByLevel(type);
  ShowSeatTitle();
  // While the building's level holds the seats back, the text names the level needed; otherwise it
  // names the seats to be gained.
  if (isCanUpgrade && !isCanUpgradeByLevel) {
    SetUILocalize(descLabel, Config().IncreaseSeatsDesc1, buildings.GetUpgradeSeatsLimitLevel(type));
  } else {
    SetUILocalize(descLabel, Config().IncreaseSeatsDesc2, buildings.GetUpgradeAddSeatsNum(type));
  }
}

void BuildingItem::UpdateBtnDesc() { ShowUpgradeCaption(btnDescLabel, offer.levelCount); }

void BuildingItem::UpdateBtnStatus() {
  // Kept for `OnUpgradeBtnClick` and `RepeatPurchase`, which test this flag and not the wallet.
  isCanOperateByCash = HasCash();
  const bool isAllowed = buildingItemType != BuildingItemType::IncreaseSeats || isCanUpgradeByLevel;
  SetBtnState(btnSprite, isAllowed);
  // The price counts as met only when the level allows the purchase too, so a rich player still
  // sees a held-back seat row as unmet.
  PriceButton::ShowPrice(*costLabel, offer.cost, isCanOperateByCash && isAllowed);
}

void BuildingItem::OnUpgradeBtnClick() {
  // Short of cash, a tap opens the shortage window and buys nothing.
  if (!isCanOperateByCash) return GameUIUtils::ShowWindow(WindowID::CashShortageView);
  if (!MaxAdManager::Instance().IsShowInitializedAd) PlayPurchaseEffect();
  Purchase();
  SoundManager::Instance().PlayOneShot(AudioClipType::Upgrade_Success);
}

bool BuildingItem::OnHoldRepeat() {
  // The answer goes back to the hold helper: true when this repeat bought something.
  switch (buildingItemType) {
    case BuildingItemType::IncreaseSeats: return QuickAddSeats();
    case BuildingItemType::IncreaseQueue: return QuickAddQueue();
    default: return QuickUpLevel();
  }
}

bool BuildingItem::QuickUpLevel() { return RepeatPurchase(!MaxAdManager::Instance().IsShowInitializedAd); }

bool BuildingItem::RepeatPurchase(bool isAllowed) {
  // The flags date from the row's last refresh. A purchase refreshes the row through its messages,
  // so a hold stops by itself once the cash or the levels run out.
  if (!isAllowed || !isCanOperateByCash || !isCanUpgrade) {
    longProssHelp->SetIsPrssing(false);
    return false;
  }
  PlayPurchaseEffect();
  Purchase();
  return true;
}

void BuildingItem::PlayPurchaseEffect() {
  upLevelParticle->Play();
  iconBounce->Restart();
}

void BuildingItem::Purchase() {
  BuildingManager& buildings = InstanceManager::BuildingManager();
  const BuildingType type = Config().BuildingType;
  // An offer of {600, 3} goes out as cost 600 for 3 levels, even if `offer` is replaced halfway
  // through.
  const auto [cost, count] = offer;  // A copy: the payment's messages refresh this row before the call returns.
  switch (buildingItemType) {
    case BuildingItemType::IncreaseSeats: return buildings.UpgradeSeats(type, cost, count);
    case BuildingItemType::IncreaseQueue: return buildings.UpgradeQueue(type, cost, count);
    default: return buildings.UpgradeBuilding(type, cost, count);
  }
}

}  // namespace seafront
