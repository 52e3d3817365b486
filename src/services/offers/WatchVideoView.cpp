/*
 * Runs the offer window from a table with one row for each WatchVideoType. Showing the window
 * takes the type from the context, keeps it in watchType and fills in the texts and icons; the two
 * buttons later look up the same row. Accepting passes the row's place to CommonButton along with
 * a callback that grants the offer and closes the window. Declining runs the row's decline action,
 * counts towards an interstitial and closes the window.
 */
#include "services/offers/WatchVideoView.h"

#include <array>

#include "city/buildings/BuildingManager.h"
#include "city/helicopter/PlaneManager.h"
#include "city/ship/ShipManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/buffs/BuildingSpeedUpManager.h"
#include "features/buffs/FastThroughManager.h"
#include "platform/templates/Fields.h"
#include "services/offers/MaxAdManager.h"
#include "services/offers/ShowAdPlace.h"
#include "services/offers/VideoHelper.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"
#include "ui/rewards/CommonButton.h"

namespace seafront {

namespace {

// All that differs between offers outside ShowInfo. The actions are plain function pointers, so a
// lambda used here can't capture anything and has to find its manager itself.
struct OfferKind {
  const char* titleKey;
  const char* descriptionKey;
  const char* icon;
  ShowAdPlace place;
  void (*grant)();
  void (*decline)();
};

// The stage is read afresh for the second test. If landing the people brings the ship to
// ReadyToCall, the same grant also calls it.
void LandOrCallShip() {
  auto& ship = InstanceManager::ShipManager();
  if (ship.ShipStage() == ShipManager::ReadyToDisembark) ship.DisembarkPeople();
  if (ship.ShipStage() == ShipManager::ReadyToCall) ship.CallShip();
}

/// In the order of `WatchVideoType`.
constexpr std::array<OfferKind, 4> kOfferKinds{{
    {UILocalizeKey::VIDEO_SPEED_TITLE, UILocalizeKey::VIDEO_SPEED_DESC, "icon_sentrybox",
     ShowAdPlace::Ad_Work_Efficiently, [] { InstanceManager::BuildingSpeedUpManager().FireBuff(); },
     [] { InstanceManager::BuildingSpeedUpManager().GiveUpChance(); }},
    {UILocalizeKey::VIDEO_CRIUSE_TITLE, UILocalizeKey::VIDEO_CRIUSE_DESC, "icon_cruise",
     ShowAdPlace::Ad_Extra_Customers, LandOrCallShip, [] { InstanceManager::ShipManager().Abandon(); }},
    {UILocalizeKey::VIDEO_PLANE_TITLE, UILocalizeKey::VIDEO_PLANE_Desc, "icon_income", ShowAdPlace::Ad_Gold_Investor,
     [] { InstanceManager::PlaneManager().ActionReward(); }, [] { InstanceManager::PlaneManager().Abandon(); }},
    {UILocalizeKey::VIDEO_PASSQUOCKLY_TITLE, UILocalizeKey::VIDEO_PASSQUOCKLY_DESC, "icon_car",
     ShowAdPlace::Ad_Unimpeded_Driving, [] { InstanceManager::FastThroughManager().FireBuff(); }, [] {}},
}};

// The enum counts from 1 and the table from 0, so Cruise = 2 takes row 1. Any value outside 1 to 4
// makes at() throw; 0 does too, because the unsigned subtraction wraps to a huge index.
const OfferKind& OfferKindOf(WatchVideoType type) { return kOfferKinds.at(static_cast<size_t>(type) - 1); }

void CountDeclineTowardsInterstitial() {
  const auto& config = CsvReaderManager::Instance().BaseConfig();
  // Only the value 1 turns the counting on. With any other, the saved count stays as it is.
  if (config.interstitial_reward_close_control != 1) return;
  auto& saved = CommonDataHandler::Instance();
  saved.SetCloseRewardVideoCount(MaxAdManager::Instance().CountOccasion(
      PlayOccasion::CloseRewardAdTwice, saved.CloseRewardVideoCount(), config.interstitial_reward_close_interval));
}

}  // namespace

void WatchVideoView::Bind(Fields& fields) {
  fields.Required("_TitleLabel", titleLabel);
  fields.Required("_DescLabel", descLabel);
  fields.Required("_IconSprite", iconSprite);
  fields.Required("_InfoIconSprite", infoIconSprite);
  fields.Required("_InfoLabel", infoLabel);
  fields.Required("_NoThanksBtn", noThanksBtn);
  fields.Required("_WatchVideoBtn", watchVideoBtn);
}

void WatchVideoView::OnCreatWindow() {
  // Both handlers read watchType when they are tapped, not now, so they act on the offer that was
  // shown last.
  noThanksBtn->OnClick([this] { Decline(); });
  watchVideoBtn->OnClick([this] { Accept(); });
}

void WatchVideoView::OnShowWindow(const WindowContext& context) {
  // Has to be set before ShowInfo, which chooses its text by it.
  watchType = ContextAs<BaseWindowContextData>(context).Parameter<WatchVideoType>(0);
  const OfferKind& kind = OfferKindOf(watchType);
  SetUILocalize(titleLabel, kind.titleKey);
  SetUILocalize(descLabel, kind.descriptionKey);
  iconSprite->SetSpriteName(kind.icon);
  // ShowInfo may also replace the large icon, so it runs after that icon is set above and before
  // both are sized below. Called earlier, its gold brick picture would be overwritten by the row's
  // icon.
  infoIconSprite->SetSpriteName(ShowInfo());
  iconSprite->MakePixelPerfect();
  infoIconSprite->MakePixelPerfect();
}

const char* WatchVideoView::ShowInfo() {
  // Three offers fill in a localized text and return from here. The helicopter's gift breaks out
  // instead, because its text is an amount and its icon depends on the reward type.
  switch (watchType) {
    case WatchVideoType::SpeedUp:
      SetUILocalize(infoLabel, UILocalizeKey::VIDEO_SPEED_ATTR);
      return "icon_speedometer_in";
    case WatchVideoType::Cruise:
      SetUILocalize(infoLabel, UILocalizeKey::VIDEO_CRIUSE_ATTR,
                    InstanceManager::BuildingManager().GetCruisePeopleCount());
      return "icon_head";
    case WatchVideoType::PassQuickly:
      SetUILocalize(infoLabel, UILocalizeKey::VIDEO_PASSQUOCKLY_ATTR,
                    CsvReaderManager::Instance().BaseConfig().fast_through_toll_time);
      return "icon_speedometer_in";
    case WatchVideoType::Plane: break;
  }
  auto& plane = InstanceManager::PlaneManager();
  plane.GetPlaneRewardNum();
  const auto& gift = plane.PlaneRewardConfig();
  const bool isCash = gift.RewardType == ItemType::Cash;
  infoLabel->SetText(isCash ? gift.RewardCashCount.ToString() : std::to_string(gift.RewardGoldCount));
  // The helicopter's bubble shows the same pile, so the gift looks like what it pays.
  if (!isCash) iconSprite->SetSpriteName("goldbrick_2");
  return isCash ? "icon_cash" : "icon_goldbrick";
}

void WatchVideoView::Accept() {
  const OfferKind& kind = OfferKindOf(watchType);
  // The reference leads to a row of the static table, which outlives this call and the window. The
  // callback takes nothing from the window itself.
  const auto accepted = [&kind] {
    VideoHelper::NoteFirstOffer();
    kind.grant();
    CloseWindow();
  };
  CommonButton::VideoBtnClick(accepted, kind.place);
}

void WatchVideoView::Decline() {
  // Every row needs a function here, even an empty one as for PassQuickly, since the pointer is
  // called without a test.
  OfferKindOf(watchType).decline();
  CountDeclineTowardsInterstitial();
  CloseWindow();
}

}  // namespace seafront
