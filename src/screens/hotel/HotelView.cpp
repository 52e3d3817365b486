/*
 * Redraws the hotel window from HotelManager and turns taps into purchases there. UpdateView
 * writes the figures and calls RefrashData, which works out `offer`, the cost and number of levels
 * behind the level button; Upgarde later passes on exactly that offer. A redraw therefore has to
 * come before the first purchase and after each one. The progress bar is kept apart from this: it
 * is set when the window is shown, and after that only by a redraw that is told of an upgrade.
 */
#include "screens/hotel/HotelView.h"

#include "city/hotel/HotelManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/BuildingType.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/ParticleSystem.h"
#include "ui/effects/LongProssHelp.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"
#include "ui/prices/PriceButton.h"
#include "ui/prices/WidgetLooks.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

constexpr float kRedrawSeconds = 1;
/// Where the bar's effect stands while the bar is empty.
constexpr Vec2 kProgressEffectStart{-300, 18};

// The config table has one row per level, so its size is also the highest level.
int HotelLevelCount() { return static_cast<int>(CsvReaderManager::Instance().HotelConfigDic().size()); }

// Both sides are cast because integer division would give 0 for each level below the last. Level 5
// of 20 gives 0.25.
float ShareOfHotelLevels(int level) { return static_cast<float>(level) / static_cast<float>(HotelLevelCount()); }

// The factor is a multiplier, not a percentage: 2 is written as 200 before the percent sign.
std::string AsPercent(int factor) { return Format("{0}%", factor * 100.0); }

}  // namespace

// Ownership decides which of button and cover is visible, so the two never show together.
// `isPossible` changes only the state of the button and does not hide it.
void HotelView::Improvement::Show(bool isPossible, bool isOwned) const {
  SetBtnState(button, isPossible);
  button->Object().SetActive(!isOwned);
  ownedCover->SetActive(isOwned);
}

void HotelView::Bind(Fields& fields) {
  fields.Required("_CloseGo", closeGo);
  fields.Required("_CloseGo2", closeGo2);
  fields.Required("_HotelUISprite", hotelUISprite);
  fields.Required("_CurrentLevelUILabel", currentLevelUILabel);
  fields.Required("_MaxLevelUILabel", maxLevelUILabel);
  fields.Required("_ProgressUISprite", progressUISprite);
  fields.Required("_ProgressPs", progressPs);
  fields.Required("_LevelMaxProgress", levelMaxProgress);
  fields.Required("_PriceUILabel", priceUILabel);
  fields.Required("_RoomAmountnUILabel", roomAmountnUILabel);
  fields.Required("_UsingRoomsAmountUILabel", usingRoomsAmountUILabel);
  buyModeSwitch.Bind(fields);

  fields.Required("_IncreaseRoomBtnSprite", increaseRoomBtnSprite);
  fields.Required("_IncreaseRoomMaskGo", increaseRoomMaskGo);
  fields.Required("_CreateRoomPriceUILabel", createRoomPriceUILabel);
  fields.Required("_UpgardeBtnLabel", upgardeBtnLabel);
  fields.Required("_UpLevelParticle", upLevelParticle);

  fields.Required("_IncreaseCameraBtnSprite", camera.button);
  fields.Required("_IncreaseCameraMaskGo", camera.ownedCover);
  fields.Required("_CreateCameraPriceUILabel", camera.price);
  fields.Required("_SofaDescUILabel", camera.description);
  fields.Required("_BuySoftParticle", camera.particle);

  fields.Required("_RecruitmentSafetyBtnSprite", guard.button);
  fields.Required("_RecruitmentSafetyMaskGo", guard.ownedCover);
  fields.Required("_AddSafetyPriceUILabel", guard.price);
  fields.Required("_GuardDescUILabel", guard.description);
  fields.Required("_HireParticle", guard.particle);
}

void HotelView::OnCreatWindow() {
  closeGo->OnClick(Closer());
  closeGo2->OnClick(Closer());
  buyModeSwitch.OnChoose([this](UpgradeType mode) { UpdateUpgardeType(mode); });
  increaseRoomBtnSprite->Object().OnClick([this] { OnLevelClick(); });
  camera.button->Object().OnClick([this] { OnCameraClick(); });
  guard.button->Object().OnClick([this] { OnGuardClick(); });
  // The level button's node has to carry a LongProssHelp component, which calls back while the
  // button is held.
  longProssHelp = increaseRoomBtnSprite->Object().Get<LongProssHelp>();
  longProssHelp->SetCallBack([this] { return OnLevelHoldRepeat(); });
}

void HotelView::OnShowWindow(const WindowContext& /*context*/) {
  const HotelManager& hotel = InstanceManager::HotelManager();
  // Applying the stored mode again also draws the whole window and fills `offer`, so the buttons
  // have a price before the first tap.
  UpdateUpgardeType(hotel.UpgradeType());
  Repeat(kRedrawSeconds, kRedrawSeconds, [this] { UpdateView(false); });
  // MainView answers this message by sliding its panels away and letting task hints appear.
  MessageManager::Instance().SendMessage(MessageName::UpdateBuildingShowPostion, IdOf(BuildingType::Hotel));
  // The redraw above was not told of an upgrade and so left the bar alone; its starting fill is
  // set here.
  progressUISprite->SetFillAmount(ShareOfHotelLevels(hotel.CurrentHotelLevel()));
}

void HotelView::UpdateUpgardeType(UpgradeType mode) {
  // The mode is stored before the redraw because RefrashData reads it back from the manager to
  // work out the offer.
  InstanceManager::HotelManager().SetUpgradeType(mode);
  buyModeSwitch.Show(mode);
  UpdateView(false);
}

void HotelView::UpdateView(bool isUpgrade) {
  const HotelManager& hotel = InstanceManager::HotelManager();
  const BaseConfigModel& config = CsvReaderManager::Instance().BaseConfig();
  hotelUISprite->SetSpriteName("hotel_Icon");
  SetUILocalize(camera.description, UILocalizeKey::HotelView_Sofa, AsPercent(config.hotel_camera_multi));
  SetUILocalize(guard.description, UILocalizeKey::HotelView_Guard, AsPercent(config.hotel_guard_multi));
  maxLevelUILabel->SetText(Format("Lv.{0}", HotelLevelCount()));
  priceUILabel->SetText(Format("{0}/s", hotel.ProfitPerSecond()));
  roomAmountnUILabel->SetText(std::to_string(hotel.TotalRooms()));
  usingRoomsAmountUILabel->SetText(std::to_string(hotel.UsingRooms()));
  RefrashData(isUpgrade);
  camera.Show(hotel.IsEnableInstallCamera(), hotel.IsHadCamare());
  guard.Show(hotel.IsEnableRecruitmentSafety(), hotel.IsHadSafety());
}

void HotelView::RefrashData(bool isUpgrade) {
  const HotelManager& hotel = InstanceManager::HotelManager();
  const int level = hotel.CurrentHotelLevel();
  UpdateUpgardeHotelBtnStatus();
  currentLevelUILabel->SetText(Format("Lv.{0}", level));
  if (isUpgrade) PlayProgressEffect();

  const bool isMaxMode = hotel.UpgradeType() == UpgradeType::Upgrade_Max;
  // In max mode the manager supplies both cost and count; otherwise the offer is one level at the
  // current price.
  offer = isMaxMode ? hotel.GetMaxBuySeatsCost() : MaxPurchase{hotel.UpgradeHotelPrice(), 1};
  // A preview of where the bar would stand after the purchase. At level 10 of 100 with 5 levels on
  // offer it fills to 0.15; in single mode it stays empty.
  levelMaxProgress->SetFillAmount(isMaxMode ? ShareOfHotelLevels(level + offer.levelCount) : 0);
  PriceButton::ShowPrice(*createRoomPriceUILabel, offer.cost, hotel.IsEnableAddRoom());
  ShowUpgradeCaption(upgardeBtnLabel, offer.levelCount);

  PriceButton::ShowPrice(*camera.price, hotel.IncreaseCameraPrice(), hotel.IsEnableInstallCamera());
  PriceButton::ShowPrice(*guard.price, hotel.IncreaseSafetyPrice(), hotel.IsEnableRecruitmentSafety());
}

void HotelView::PlayProgressEffect() {
  const float fill = ShareOfHotelLevels(InstanceManager::HotelManager().CurrentHotelLevel());
  progressUISprite->SetFillAmount(fill);
  // Moves the effect to the end of the filled part. With a fill of 0.5 and a width of 600, x is
  // -300 + 300 = 0, while y stays at 18.
  progressPs->Object().SetPosition(kProgressEffectStart + Vec2(fill * progressUISprite->Width(), 0));
  progressPs->Play();
}

void HotelView::UpdateUpgardeHotelBtnStatus() {
  const HotelManager& hotel = InstanceManager::HotelManager();
  SetBtnState(increaseRoomBtnSprite, hotel.IsEnableAddRoom());
  // At the highest level the cover replaces the button, so there is nothing left to tap.
  increaseRoomBtnSprite->Object().SetActive(!hotel.IsHotelMaxLevel());
  increaseRoomMaskGo->SetActive(hotel.IsHotelMaxLevel());
}

// Uses the stored offer instead of asking for the price again, so the purchase matches what the
// button last showed.
void HotelView::Upgarde() { InstanceManager::HotelManager().AddRoom(offer.cost, offer.levelCount); }

void HotelView::OnLevelClick() {
  // Without enough cash the tap only leads to the shortage window: no sound, no effect and no
  // purchase.
  if (!InstanceManager::HotelManager().HasAddRoomCash()) return GameUIUtils::ShowWindow(WindowID::CashShortageView);
  SoundManager::Instance().PlayOneShot(AudioClipType::Upgrade_Success);
  upLevelParticle->Play();
  Upgarde();
  // Redrawn after the purchase, since the next offer depends on the new level and the remaining
  // cash.
  UpdateView(true);
}

// One purchase per call while the button is held. Unlike a tap, it stops quietly when the cash
// runs out instead of opening the shortage window, and it plays no sound itself. The result tells
// whether the level has changed.
bool HotelView::OnLevelHoldRepeat() {
  const HotelManager& hotel = InstanceManager::HotelManager();
  if (!hotel.IsEnableAddRoom() || !hotel.HasAddRoomCash()) {
    longProssHelp->SetIsPrssing(false);
    return false;
  }
  // Read before Upgarde, as the comparison at the end needs the old level.
  const int level = hotel.CurrentHotelLevel();
  upLevelParticle->Play();
  Upgarde();
  UpdateView(true);
  return hotel.CurrentHotelLevel() != level;  // The tutorial holds the hotel at its first level.
}

void HotelView::OnCameraClick() {
  SoundManager::Instance().PlayOneShot(AudioClipType::Upgrade_Success);
  camera.particle->Play();
  InstanceManager::HotelManager().InstallCamera();
  // The hotel's level has not changed, so the redraw skips the progress effect; it is needed to
  // swap the button for the cover.
  UpdateView(false);
}

void HotelView::OnGuardClick() {
  SoundManager::Instance().PlayOneShot(AudioClipType::Upgrade_Success);
  InstanceManager::HotelManager().RecruitmentSafety();
  guard.particle->Play();
  UpdateView(false);
}

}  // namespace seafront
