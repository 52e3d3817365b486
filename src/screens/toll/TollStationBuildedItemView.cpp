/*
 * Draws one built toll lane and offers its upgrades. UpdateItem stores the lane's index and
 * redraws the whole row, while a cash change redraws only the price, the button and the queue. A
 * click and a held button both end in Upgrade, which acts through TollStationManager and then
 * reads the result back, so the row itself remembers only the lane index.
 */
#include "screens/toll/TollStationBuildedItemView.h"

#include "city/toll/TollStationManager.h"
#include "city/traffic/CarManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "features/toys/ToyEffectManager.h"
#include "platform/templates/Fields.h"
#include "platform/templates/StyleColor.h"
#include "platform/widgets/ParticleSystem.h"
#include "platform/widgets/Sprite.h"
#include "ui/effects/LongProssHelp.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"
#include "ui/prices/PriceButton.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

// Compares by thirds of the capacity in whole numbers, so that no division rounds. With a capacity
// of 10, 3 waiting cars give 9 < 10 and the quiet colour, 4 to 6 are busy (18 < 20), and 7 give 21
// and are jammed. A capacity of 0 reads as jammed even with an empty queue.
Color ColorOfQueue(int waiting, int capacity) {
  if (waiting * 3 < capacity) return StyleColor("loadQuiet");
  return StyleColor(waiting * 3 < capacity * 2 ? "loadBusy" : "loadJammed");
}

}  // namespace

void TollStationBuildedItemView::Bind(Fields& fields) {
  fields.Required("_LevelUILabel", levelUILabel);
  fields.Required("_LevelProgressGo", levelProgressGo);
  fields.Required("_LevelProgress", levelProgress);
  fields.Required("_PriceUILabel", priceUILabel);
  fields.Required("_BtnTextUILabel", btnTextUILabel);
  fields.Required("_BtnSprite", btnSprite);
  fields.Required("_WaitUsersUILabel", waitUsersUILabel);
  fields.Required("_WaitUserBgUISprite", waitUserBgUISprite);
  fields.Required("_CarsReleaseUILabel", carsReleaseUILabel);
  fields.Required("_MaxLevelGo", maxLevelGo);
  fields.Required("_UpLevelParticle", upLevelParticle);
  fields.Required("longProssHelp", longProssHelp);
}

void TollStationBuildedItemView::OnComponentInit() {
  btnSprite->Object().OnClick([this] {
    SoundManager::Instance().PlayOneShot(AudioClipType::Upgrade_Success);
    Upgrade();
  });
  longProssHelp->SetCallBack([this] { return OnHoldRepeat(); });
  levelProgressGo->SetActive(true);
  longProssHelp->SetEnabled(true);
}

void TollStationBuildedItemView::UpdateItem(int lane) {
  // The index is -1 until this first runs, and every later redraw or upgrade looks the lane up by
  // it.
  position = lane;
  UpdateLaneState();
}

void TollStationBuildedItemView::UpdateLaneState() {
  const TollStationManager& station = InstanceManager::TollStationManager();
  const TollStationPointModel& lane = station.GetTollStationPointModel(position);
  const int topLevel = CsvReaderManager::Instance().BaseConfig().max_entrance_level;
  levelUILabel->SetText(Format("Lv.{0}", lane.Rate));
  // The casts matter: whole-number division would leave the bar empty at every level below the
  // top, where level 5 of 20 has to fill 0.25.
  levelProgress->SetFillAmount(static_cast<float>(lane.Rate) / static_cast<float>(topLevel));
  SetUILocalize(carsReleaseUILabel, UILocalizeKey::TollStation_Charge_Desc,
                lane.Efficiency * InstanceManager::ToyEffectManager().MoreQuickSecurityGuardEffectValue());
  const bool isMaxLevel = station.IsMaxLevelForPoint(position);
  maxLevelGo->SetActive(isMaxLevel);
  btnSprite->Object().SetActive(!isMaxLevel);
  UpdatePrice();
}

void TollStationBuildedItemView::UpdatePrice() {
  const TollStationManager& station = InstanceManager::TollStationManager();
  const BigNumber cost = station.GetUpgradePrice(station.GetTollStationPointModel(position));
  SetUILocalize(btnTextUILabel, UILocalizeKey::BUILDING_UPGRADE);
  // The cash message reaches only this method, so the queue is recounted here to keep it fresh
  // between full redraws.
  UpdateWaitingCars();
  PriceButton::Show(*btnSprite, *priceUILabel, cost, station.IsEnableUpgradeForPoint(position));
}

void TollStationBuildedItemView::UpdateWaitingCars() {
  const int waiting = InstanceManager::CarManager().GetQueueWaitNumsByPosition(position);
  waitUsersUILabel->SetText(std::to_string(waiting));
  waitUserBgUISprite->SetTint(ColorOfQueue(waiting, InstanceManager::TollStationManager().MaxWaitNumbersByClos));
}

bool TollStationBuildedItemView::OnHoldRepeat() {
  // Asked again on each repeat, because the upgrade before it may have changed what the next one
  // needs. A refusal also clears the pressed state, which ends the hold.
  if (!InstanceManager::TollStationManager().IsEnableUpgradeForPoint(position)) {
    longProssHelp->SetIsPrssing(false);
    return false;
  }
  Upgrade();
  return true;
}

void TollStationBuildedItemView::Upgrade() {
  // Must come before the redraw, which reads the new level and the next price from the manager.
  InstanceManager::TollStationManager().UpgradeForPoint(position);
  upLevelParticle->Play();
  UpdateLaneState();
}

}  // namespace seafront
