/*
 * Offers the daily gift and hands it out on a tap. The checkpoint behind AllowSubscriptionReward
 * is the one state that decides both the claim button and the claimed marks, so UpdateView must
 * run after each change to it. Claim sets the checkpoint first, then redraws, then pays.
 */
#include "features/daily/SubscriptionView.h"

#include "features/daily/GeneralRewardManager.h"
#include "features/toys/draws/CardBoxOpener.h"
#include "platform/templates/Fields.h"
#include "ui/prices/WidgetLooks.h"
#include "ui/rewards/CommonButton.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

// Used for both the label and the payment, so the two cannot differ.
constexpr int kGiftGoldBricks = 200;

}  // namespace

void SubscriptionView::Bind(Fields& fields) {
  fields.Required("_CloseBtn", closeBtn);
  fields.Required("_ClaimBtn", claimBtn);
  fields.Required("_SpareBtns", spareBtns);
  fields.Required("_GoldLabel", goldLabel);
  fields.Required("_ClaimedMarks", claimedMarks);
}

void SubscriptionView::OnShowWindow(const WindowContext& /*context*/) {
  claimBtn->Object().OnClick([this] { Claim(); });
  closeBtn->OnClick(Closer());
  goldLabel->SetText(std::to_string(kGiftGoldBricks));
  UpdateView();
}

void SubscriptionView::UpdateView() {
  const bool isAllowed = GeneralRewardManager::Instance().AllowSubscriptionReward();
  for (const auto& button : spareBtns) button->SetActive(false);
  claimBtn->Object().SetActive(true);
  SetBtnState(claimBtn, isAllowed);
  // The marks are the reverse of the button: they show once today's gift is taken.
  for (const auto& mark : claimedMarks) mark->SetActive(!isAllowed);
}

void SubscriptionView::Claim() {
  SoundManager::Instance().PlayOneShot(AudioClipType::ClickVideoBtn);
  // Comes before UpdateView, which reads it back to switch the button and the marks.
  GeneralRewardManager::Instance().SetSubscriptionRewardCheckpoint();
  UpdateView();
  CommonButton::ReceiveCurrency(ItemType::GoldBrick, BigNumber(kGiftGoldBricks));
  CardBoxOpener::Open(ChestBoxType::RareType);
}

}  // namespace seafront
