/*
 * Shows one building at a time and moves between the unlocked ones. `UpdateView` takes the current
 * building from the manager and refills the whole window, while purchase messages refresh only the
 * parts they touch. The progress bar runs between two stage levels, `lastBrokeLevel` and
 * `brokeLevel`; `UpdateBaseInfo` moves them on and celebrates when a purchase reaches the second.
 * Levels and the buying mode are read from the manager at each use, so what is shown follows its
 * records.
 */
#include "screens/buildings/BuildingView.h"

#include <algorithm>

#include "city/buildings/BuildingManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "platform/animation/Tween.h"
#include "platform/base/Error.h"
#include "platform/controls/Grid.h"
#include "platform/templates/Fields.h"
#include "platform/templates/StyleColor.h"
#include "platform/widgets/ParticleSystem.h"
#include "platform/widgets/Sprite.h"
#include "screens/buildings/BuildingButtomToy.h"
#include "screens/buildings/StageLooks.h"
#include "services/offers/MaxAdManager.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"
#include "ui/resources/ResourceConst.h"
#include "ui/resources/ResourcePool.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

// The order must match the enum's values 0, 1 and 2, because the created rows are indexed by kind.
constexpr std::array kRowKinds{BuildingItemType::UpgradeBuilding, BuildingItemType::IncreaseSeats,
                               BuildingItemType::IncreaseQueue};
constexpr float kBreakEffectSeconds = 3;

}  // namespace

void BuildingView::Bind(Fields& fields) {
  fields.Required("_CloseBtn", closeBtn);
  fields.Required("_CloseBtn2", closeBtn2);
  fields.Required("_BuildingNameLabel", buildingNameLabel);
  fields.Required("_DevelopIcon", developIcon);
  fields.Required("_DevelopNameLabel", developNameLabel);
  fields.Required("_DevelopBtn", developBtn);
  fields.Required("_LevelProgress", levelProgress);
  fields.Required("_LevelMaxProgress", levelMaxProgress);
  fields.Required("_NowLevelLabel", nowLevelLabel);
  fields.Required("_ChangeLevelLabel", changeLevelLabel);
  fields.Required("_PriceLabel", priceLabel);
  fields.Required("_SeatsLabel", seatsLabel);
  fields.Required("_QueueLabel", queueLabel);
  fields.Required("_CdTimeLabel", cdTimeLabel);
  fields.Required("_BuildingItemGrid", buildingItemGrid);
  fields.Required("_LeftArrowBtn", leftArrowBtn);
  fields.Required("_RightArrowBtn", rightArrowBtn);
  fields.Required("_PointSprites", pointSprites);
  fields.Required("_PointGrid", pointGrid);
  fields.Required("_ProgressParticle", progressParticle);
  fields.Required("_ChangePotParticle", changePotParticle);
  fields.Required("_BreakEffect", breakEffect);
  fields.Required("_BuffAddValueLabel", buffAddValueLabel);
  fields.Required("_BuffAddValueGo", buffAddValueGo);
  fields.Required("_BuildingButtomToy", buildingButtomToy);
  fields.Required("_LevelBounce", levelBounce);
  buyModeSwitch.Bind(fields);
}

void BuildingView::OnCreatWindow() {
  closeBtn->OnClick(Closer());
  closeBtn2->OnClick(Closer());
  // The building is read at the tap, so the button opens the list of whichever one is shown by
  // then.
  developBtn->OnClick([this] { GameUIUtils::ShowWindow(WindowID::BuildingDevelopView, ContextWith(buildingType)); });
  leftArrowBtn->OnClick([this] { ChangeBuilding(true); });
  rightArrowBtn->OnClick([this] { ChangeBuilding(false); });
  buyModeSwitch.OnChoose([this](UpgradeType mode) { UpdateUpgardeType(mode); });

  // The rows are made once, before `UpdateView` initialises them, and are reused for every
  // building.
  buildingItemList.resize(kRowKinds.size());
  for (Ref<BuildingItem>& row : buildingItemList) {
    row = ResourcePool::CreateItem(ResourceConst::BUILDING_ITEM, buildingItemGrid->Object()).Get<BuildingItem>();
  }

  const BuildingManager& buildings = InstanceManager::BuildingManager();
  unlockBuildingIdList = buildings.GetUnlockBuildingIdList();
  // The arrows and dots follow ascending ids, whatever order the manager gives.
  std::ranges::sort(unlockBuildingIdList);
  const auto shown = std::ranges::find(unlockBuildingIdList, IdOf(buildings.CurrentBuildingType()));
  // Set before `UpdateView`, which marks the current dot by it. A building missing from the list
  // leaves the index as it was.
  if (shown != unlockBuildingIdList.end()) currentIdIndex = static_cast<int>(shown - unlockBuildingIdList.begin());

  UpdateView();
  // `buildingType` is filled in by `UpdateView`, so the message has to follow it.
  MessageManager::Instance().SendMessage(MessageName::UpdateBuildingShowPostion, IdOf(buildingType));
}

std::vector<MessageName> BuildingView::AddMessage() {
  return {MessageName::UpgradeBuildingAction, MessageName::UpgradeSeatsAction, MessageName::UpgradeQueueAction,
          MessageName::CashChangeAction};
}

void BuildingView::HandleMessage(const MessageBody& body) {
  switch (body.name) {
    case MessageName::UpgradeBuildingAction: return OnLevelsBought();
    case MessageName::UpgradeSeatsAction:
      // Refreshes the price along with the seat count.
      UpdateSeatsInfo();
      return UpdateBuildingItemInfo(BuildingItemType::IncreaseSeats, true);
    case MessageName::UpgradeQueueAction:
      UpdateQueueInfo();
      return UpdateBuildingItemInfo(BuildingItemType::IncreaseQueue, true);
    // A cash change can alter how far the largest purchase reaches, hence the second bar. The rows
    // listen for this message themselves.
    default: return UpdateProgressShow();
  }
}

void BuildingView::OnLevelsBought() {
  // Comes first: it sets the new fill of the bar, from which the particle is placed below.
  UpdateBaseInfo(true);
  UpdateBuildingItemInfo(BuildingItemType::UpgradeBuilding, true);
  // A higher level may lift the limit on seats, so that row is refreshed as well.
  UpdateBuildingItemInfo(BuildingItemType::IncreaseSeats, true);
  // Puts the particle at the end of the filled part, measured from the bar's middle: a fill of
  // 0.75 on a width of 200 gives x = 50.
  progressParticle->Object().SetPosition({(levelProgress->FillAmount() - 0.5F) * levelProgress->Width(), 0});
  if (!MaxAdManager::Instance().IsShowInitializedAd) progressParticle->Play();
  levelBounce->Restart();
}

void BuildingView::ChangeBuilding(bool isToLeft) {
  if (unlockBuildingIdList.empty()) return;
  const int count = static_cast<int>(unlockBuildingIdList.size());
  // Wraps round at both ends; adding `count` keeps the left step from going negative. With four
  // buildings, left from 0 gives (0 + 4 - 1) % 4 = 3, and right from 3 gives (3 + 4 + 1) % 4 = 0.
  currentIdIndex = (currentIdIndex + count + (isToLeft ? -1 : 1)) % count;
  SoundManager::Instance().PlayOneShot(AudioClipType::Toggle_Switch);
  // The manager must change first, since `UpdateView` asks it for the current building.
  InstanceManager::BuildingManager().ChangeBuilding(static_cast<BuildingType>(unlockBuildingIdList.at(currentIdIndex)));
  UpdateView();
}

void BuildingView::UpdateUpgardeType(UpgradeType mode) {
  // Stored before the refreshes, because the rows and the second bar read the mode back from the
  // manager. Each building keeps a mode of its own.
  InstanceManager::BuildingManager().UpgradeTypeDic()[buildingType] = mode;
  buyModeSwitch.Show(mode);
  for (const BuildingItemType kind : kRowKinds) UpdateBuildingItemInfo(kind, false);
  UpdateProgressShow();
}

void BuildingView::UpdateView() {
  // All that follows works on this building, so it is set first.
  buildingType = InstanceManager::BuildingManager().CurrentBuildingType();
  SetUILocalize(buildingNameLabel, Config().BuildingName);
  buildingButtomToy->SetData(buildingType);
  // False, because `brokeLevel` may still belong to the building shown before and must not set off
  // a celebration.
  UpdateBaseInfo(false);
  UpdateSeatsInfo();
  UpdateQueueInfo();
  UpdateArrowsAndDots();
  for (const BuildingItemType kind : kRowKinds) {
    buildingItemList.at(static_cast<size_t>(kind))->InitComponent(Config(), kind, Level());
  }
  buyModeSwitch.Show(BuyMode());
}

void BuildingView::UpdateBuildingItemInfo(BuildingItemType itemType, bool isUpgradeSuccess) {
  // The level is read afresh here, so a row refreshed after a purchase gets the new one.
  buildingItemList.at(static_cast<size_t>(itemType))->UpdateItemShow(itemType, Level(), isUpgradeSuccess);
}

void BuildingView::UpdateSeatsInfo() {
  const BuildingManager& buildings = InstanceManager::BuildingManager();
  priceLabel->SetText(buildings.GetBuildingPrice(buildingType).ToString());
  seatsLabel->SetText(std::to_string(buildings.GetSeatsNum(buildingType)));
}

void BuildingView::UpdateQueueInfo() {
  queueLabel->SetText(std::to_string(InstanceManager::BuildingManager().GetBuildingQueueConfig(buildingType).QueueNum));
}

void BuildingView::UpdateArrowsAndDots() {
  const int count = InstanceManager::BuildingManager().GetUnlockedCount();
  // With a single building there is nowhere to turn, so the arrows and all the dots are hidden.
  const bool hasOthers = count > 1;
  leftArrowBtn->SetActive(hasOthers);
  rightArrowBtn->SetActive(hasOthers);
  for (int index = 0; const Ref<Sprite>& dot : pointSprites) {
    dot->SetTint(index == currentIdIndex ? StyleColor("dotCurrent") : Color::White());
    // With three unlocked, the dots at 0, 1 and 2 show and later ones are hidden.
    dot->Object().SetActive(hasOthers && index < count);
    ++index;
  }
  // After the loop, so that the grid is laid out once it is settled which dots show.
  pointGrid->Reposition();
}

void BuildingView::UpdateBaseInfo(bool isUpgradeSuccess) {
  const BuildingManager& buildings = InstanceManager::BuildingManager();
  cdTimeLabel->SetText(Format("{0:F2}s", buildings.GetBuildingCdTime(IdOf(buildingType), true)));
  priceLabel->SetText(buildings.GetBuildingPrice(buildingType).ToString());

  const BuildingChangeConfigModel* stage = buildings.GetBuildingChangeConfig(buildingType);
  // Without a stage only the time and price above are renewed; the stage's looks and the bar stay
  // as they were.
  if (stage == nullptr) return;
  ShowStageIcon(*developIcon, *stage);
  SetUILocalize(developNameLabel, stage->ChangeTitle);
  buffAddValueGo->SetActive(!IsMaxLevel());
  if (IsMaxLevel()) return ShowMaxLevel();

  // The first stage counts from level 0, whatever level its configuration gives; later ones count
  // from their own.
  lastBrokeLevel = stage->ChangePotId == 1 ? 0 : stage->ChangePotLevel;
  // `brokeLevel` still holds the target of the last refresh, so this test must come before
  // `ShowWayToNextStage` replaces it. With a target of 25, a purchase from 24 to 26 celebrates,
  // and only then does the next stage's level become the target.
  if (isUpgradeSuccess && Level() >= brokeLevel) CelebrateStage();
  ShowWayToNextStage();
}

void BuildingView::ShowMaxLevel() {
  SetUILocalize(nowLevelLabel, UILocalizeKey::BUILDING_LEVLE, Config().BuildingMaxLevel);
  MessageManager::Instance().SendMessage(MessageName::BuildingChangePotAction, buildingType);
  SetUILocalize(changeLevelLabel, UILocalizeKey::BUILDING_MAX);
  levelProgress->SetFillAmount(1);
}

void BuildingView::CelebrateStage() {
  // Drops the hiding still due from an earlier stage. With stages at 0 and 2 seconds, the effect
  // then ends at 5 and is not cut off at 3.
  CancelCalls();
  breakEffect->SetActive(false);  // Its clip starts over when a stage follows close on another.
  breakEffect->SetActive(true);
  Delay(kBreakEffectSeconds, [this] { breakEffect->SetActive(false); });
  changePotParticle->Play();
  SoundManager::Instance().PlayOneShot(AudioClipType::Mutation, 1, true);
  MessageManager::Instance().SendMessage(MessageName::BuildingChangePotAction, buildingType);
}

void BuildingView::ShowWayToNextStage() {
  const BuildingChangeConfigModel* next = InstanceManager::BuildingManager().GetNextBuildingChangeConfig(buildingType);
  // Below the maximum level there has to be a further stage, or the bar would have no end to run
  // to.
  if (next == nullptr) Raise("building {} has no stage beyond level {}", IdOf(buildingType), Level());
  // Set before the bars, since `StageProgress` divides by the distance to it.
  brokeLevel = next->ChangePotLevel;
  buffAddValueLabel->SetText(StageGainText(*next));
  SetUILocalize(changeLevelLabel, UILocalizeKey::BUILDING_LEVLE, brokeLevel);
  SetUILocalize(nowLevelLabel, UILocalizeKey::BUILDING_LEVLE, Level());
  levelProgress->SetFillAmount(StageProgress(Level()));
  UpdateProgressShow();
}

void BuildingView::UpdateProgressShow() {
  if (IsMaxLevel()) return;
  // Buying one level at a time shows no preview, so the second bar is emptied.
  if (BuyMode() != UpgradeType::Upgrade_Max) return levelMaxProgress->SetFillAmount(0);
  const int upLevelNum = InstanceManager::BuildingManager().GetUpgardeMaxLevelCost(buildingType).levelCount;
  // Previews where the bar would stand after the largest purchase.
  levelMaxProgress->SetFillAmount(StageProgress(Level() + upLevelNum));
}

int BuildingView::Level() const { return InstanceManager::BuildingManager().GetBuildingData(buildingType).Level; }

const BuildingConfigModel& BuildingView::Config() const {
  return InstanceManager::BuildingManager().GetBuildingConfig(buildingType);
}

bool BuildingView::IsMaxLevel() const { return Level() >= Config().BuildingMaxLevel; }

UpgradeType BuildingView::BuyMode() const {
  // `at` throws when no mode is stored for the building.
  return InstanceManager::BuildingManager().UpgradeTypeDic().at(buildingType);
}

float BuildingView::StageProgress(int level) const {
  // From stage level 10 to 25, level 16 gives 6 / 15 = 0.4. The divisor is at least 1, so two
  // equal stage levels cause no division by zero.
  return static_cast<float>(level - lastBrokeLevel) / static_cast<float>(std::max(brokeLevel - lastBrokeLevel, 1));
}

}  // namespace seafront
