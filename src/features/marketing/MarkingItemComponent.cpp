/*
 * Draws one campaign row in one of three states and starts its campaign. RefeshClickBtnShow picks
 * the state from the MarketingManager: on offer with a live button, running with a countdown, or
 * grey while another campaign runs. A purchase changes the manager, whose message makes the rows
 * redraw themselves, so the click handlers do not set the new state. Cash messages refresh only
 * the price button. SetData has to come first, because the lookups go by currentItemIndex.
 */
#include "features/marketing/MarkingItemComponent.h"

#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"
#include "features/marketing/MarketingManager.h"
#include "features/tasks/ChallengeManager.h"
#include "platform/base/Format.h"
#include "platform/input/Collider.h"
#include "platform/templates/Fields.h"
#include "platform/templates/StyleColor.h"
#include "screens/tutorial/GuideManager.h"
#include "services/offers/ShowAdPlace.h"
#include "services/offers/VideoHelper.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/prices/PriceButton.h"
#include "ui/prices/WidgetLooks.h"
#include "ui/rewards/CommonButton.h"
#include "ui/sound/SoundManager.h"

namespace seafront::inline Marketing {

namespace {

// The row whose price label shows the drawn RealPrice.
constexpr int kCashCampaign = 1;
// The only row that can be started as part of the tutorial, which skips the payment check.
constexpr int kOfferCampaign = 2;

bool IsAnyCampaignShown() {
  const auto& marketing = InstanceManager::MarketingManager();
  // Both tests are needed. After loading, the factor is already set while LastTime stays 0 until
  // the first tick has worked out whether the campaign is over.
  return marketing.IsBuffState() && marketing.LastTime() > 0;
}

}  // namespace

void MarkingItemComponent::Bind(Fields& fields) {
  fields.Required("_ADNameUILabel", adNameUILabel);
  fields.Required("_IncreasePersonUILabel", increasePersonUILabel);
  fields.Required("_IncreaseTimeUILabel", increaseTimeUILabel);
  fields.Required("_CostBtnGo", costBtnGo);
  fields.Required("_CostTxt", costTxt);
  fields.Required("_VideoBtnGo", videoBtnGo);
  fields.Required("_FreeTxt", freeTxt);
  fields.Required("_BtnGoParticleSystem", btnGoParticleSystem);
  fields.Required("LastTimeGo", lastTimeGo);
  fields.Required("_ProgressGo", progressGo);
  fields.Required("_LastTimeUILabel", lastTimeUILabel);
  fields.Required("_BgGo", bgGo);
  fields.Required("_Bg1Go", bg1Go);
  fields.Required("_Numbers", numbers);
}

void MarkingItemComponent::SetData(int index) {
  // Set before all else, since Campaign() looks up the row's entry by it.
  currentItemIndex = index;
  SetUILocalize(adNameUILabel, Campaign().AdName);
  increasePersonUILabel->SetText(MarketingManager::BonusText(index));
  // The period is in seconds and the label in minutes: 600 shows as 10.
  increaseTimeUILabel->SetText(Format("{0}", Campaign().AdPeroid / TimeUtils::Minute_To_Second));
  costBtnGo->Object().OnClick([this] { ClickBtn(); });
  videoBtnGo->Object().OnClick([this] { ClickVideoBtn(); });
  RefeshClickBtnShow();
}

void MarkingItemComponent::OnComponentUpdate() {
  // Only the countdown is redrawn here. The end of a campaign arrives as
  // MarketingStateChangeAction.
  if (IsThisRunning()) ShowTimeLeft();
}

std::vector<MessageName> MarkingItemComponent::AddMessage() {
  return {MessageName::CashChangeAction, MessageName::MarketingStateChangeAction};
}

void MarkingItemComponent::HandleMessage(const MessageBody& body) {
  // A change of cash cannot start or end a campaign, so repainting the whole row is not needed.
  if (body.name == MessageName::CashChangeAction) return RefeshShowBtnState();
  RefeshClickBtnShow();
}

const MarketingConfigModel& MarkingItemComponent::Campaign() const {
  return MarketingManager::GetMarketingConfigModelDataByType(currentItemIndex);
}

bool MarkingItemComponent::IsThisRunning() const {
  // value() is reached only while the factor is on, and the manager turns that on only with a
  // campaign stored.
  return IsAnyCampaignShown() && InstanceManager::MarketingManager().LastCampaign().value().Type == currentItemIndex;
}

void MarkingItemComponent::RefeshClickBtnShow() {
  const bool running = IsThisRunning();
  const bool onOffer = !IsAnyCampaignShown();
  const bool isOffer = Campaign().CostType == MarketCostType::Video;
  lastTimeGo->SetActive(running);
  costBtnGo->Object().SetActive(!running && !isOffer);
  videoBtnGo->Object().SetActive(!running && isOffer);
  // While another campaign runs, the button stays visible but takes no clicks.
  costBtnGo->Object().Get<Collider>().SetEnabled(onOffer);
  videoBtnGo->Object().Get<Collider>().SetEnabled(onOffer);
  // Paint skips hidden widgets, so it has to follow the SetActive calls above; otherwise a button
  // that has just appeared would keep its old look.
  Paint(Object(), onOffer || running);
  if (running) ShowTimeLeft();
  // Comes after Paint, which would otherwise overwrite the look that the price check gives the
  // button.
  if (costBtnGo->Object().ActiveSelf()) RefeshShowBtnState();
}

void MarkingItemComponent::RefeshShowBtnState() {
  const auto& marketing = InstanceManager::MarketingManager();
  // The running time is tested too, so a price that the player could pay still shows as
  // unavailable during a campaign.
  const bool possible = marketing.LastTime() <= 0 && marketing.IsEnablePurchase(currentItemIndex);
  costTxt->SetText(currentItemIndex == kCashCampaign ? Campaign().RealPrice.ToString()
                                                     : FormatValue(Campaign().MaxAdPriceMulti));
  costTxt->SetTint(PriceButton::PriceColor(possible));
  SetBtnState(costBtnGo, possible);
}

void MarkingItemComponent::ShowTimeLeft() {
  const auto left = static_cast<float>(InstanceManager::MarketingManager().LastTime());
  lastTimeUILabel->SetText(TimeUtils::GetTimeByTwoDisplay(left));
  // With 150 of 600 seconds left, the bar is a quarter full.
  progressGo->SetFillAmount(left / static_cast<float>(Campaign().AdPeroid));
}

void MarkingItemComponent::Paint(const Node& parent, bool normal) {
  for (const auto& child : parent.Children()) {
    // `continue` also leaves out everything below the skipped child, since the recursion is not
    // reached.
    if (!child->ActiveSelf() || child->Name() == "Background") continue;
    if (auto* label = child->TryGet<Label>()) PaintLabel(*label, normal);
    if (auto* sprite = child->TryGet<Sprite>()) PaintSprite(*sprite, normal);
    Paint(*child, normal);
  }
}

void MarkingItemComponent::PaintLabel(Label& label, bool normal) {
  // The price label's colour tells whether it can be paid, and RefeshShowBtnState sets it.
  if (&label == &*costTxt) return;
  // Widgets are told apart by address. In the grey look each label turns white; in the normal look
  // only `numbers` and `freeTxt` have a colour of their own.
  if (!normal || (&label != &*numbers && &label != &*freeTxt)) return label.SetTint(Color::White());
  label.SetTint(StyleColor(&label == &*numbers ? "signGain" : "inkGain"));
}

void MarkingItemComponent::PaintSprite(Sprite& sprite, bool normal) {
  // The video button changes its picture and the two backgrounds change their tint, while other
  // sprites switch between normal and grey.
  if (&sprite == &*videoBtnGo) {
    sprite.SetSpriteName(normal ? "video_bg" : "bg_gray");
  } else if (&sprite == &*bgGo || &sprite == &*bg1Go) {
    sprite.SetTint(StyleColor(!normal ? "buttonOff" : &sprite == &*bgGo ? "buttonOrange" : "buttonBlue"));
  } else {
    normal ? sprite.SetNormal() : sprite.SetGray();
  }
}

void MarkingItemComponent::ClickBtn() {
  costBtnGo->Object().SetActive(false);
  videoBtnGo->Object().SetActive(false);
  btnGoParticleSystem->Play();
  Launch(false);
}

void MarkingItemComponent::ClickVideoBtn() {
  videoBtnGo->Object().SetActive(false);
  const auto accepted = [this] {
    VideoHelper::NoteFirstOffer();
    Launch(!InstanceManager::GuideManager().IsGuideComplete() && currentItemIndex == kOfferCampaign);
  };
  // The button is hidden during the offer, and the last callback brings it back. Both callbacks
  // hold `this`, so the row has to outlive them.
  CommonButton::VideoBtnClick(accepted, ShowAdPlace::Ad_Marketing_Bonus,
                              [this] { videoBtnGo->Object().SetActive(true); });
}

// Both buttons end here; only the video button can pass true for `isGuide`.
void MarkingItemComponent::Launch(bool isGuide) const {
  SoundManager::Instance().PlayOneShot(AudioClipType::Upgrade_Success);
  InstanceManager::MarketingManager().Purchase(currentItemIndex, isGuide);
  InstanceManager::ChallengeManager().CheckAndChangeTask(TaskType::XingXiaoCount, 0, 1);
}

}  // namespace seafront::inline Marketing
