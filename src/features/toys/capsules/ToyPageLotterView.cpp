/*
 * Fills in the three machines once from the base configuration, then keeps their buttons current:
 * the paid ones whenever the gold brick message arrives, the free one by a repeating check. A tap
 * on the free machine goes through the video button, whose callback spends the day's allowance,
 * draws and opens the reward window. The paid machines draw nothing here; their tap only leads to
 * the shop when the balance is too low.
 */
#include "features/toys/capsules/ToyPageLotterView.h"

#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/wallet/GameDataManager.h"
#include "features/toys/ToyTypes.h"
#include "features/toys/ToyWindowContexts.h"
#include "features/toys/draws/ToyFreeRewardManager.h"
#include "features/toys/draws/ToyRewardManager.h"
#include "platform/base/Format.h"
#include "platform/templates/Fields.h"
#include "services/offers/ShowAdPlace.h"
#include "services/offers/VideoHelper.h"
#include "ui/prices/WidgetLooks.h"
#include "ui/rewards/CommonButton.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

// The labels set the count, so the configured list needs at least as many entries. With three
// labels and two amounts, `at(2)` throws; surplus amounts are ignored.
void ShowAmounts(const std::vector<Ref<Label>>& labels, const std::vector<int>& amounts) {
  for (size_t i = 0; i < labels.size(); ++i) labels[i]->SetText(Format("{0}", amounts.at(i)));
}

// The handler keeps `canBuy` as it was when installed, so this has to run again after each change
// of balance, or the tap would act on an old answer. With 100 bricks and a price of 120 the tap
// opens the shop.
void UpdatePaidMachine(Sprite& button, int price) {
  const bool canBuy = GameDataManager::Instance().CurrencyIsEnough(ItemType::GoldBrick, price);
  SetBtnState(button, canBuy, true);
  button.Object().OnClick([canBuy] {
    if (!canBuy) GameUIUtils::ShowWindow(WindowID::ShopView);
  });
}

}  // namespace

void ToyPageLotterView::Bind(Fields& fields) {
  fields.Required("_CommonUILabelArray", freeAmounts);
  fields.Required("_SpecialUILabelArray", specialAmounts);
  fields.Required("_LegentUILabelArray", legendAmounts);
  fields.Required("_SpecialUILabel", specialPrice);
  fields.Required("_LengetUILabel", legendPrice);
  fields.Required("_SpecialBtnUISprite", specialButton);
  fields.Required("_LegentBtnUISprite", legendButton);
  fields.Required("_FreeEnableClickGo", freeEnableClickGo);
  fields.Required("_FreeDisableClickGo", freeDisableClickGo);
  fields.Required("_FreeBtnGo", freeBtnGo);
}

void ToyPageLotterView::OnComponentInit() {
  const BaseConfigModel& settings = CsvReaderManager::Instance().BaseConfig();
  ShowAmounts(freeAmounts, settings.toy_free_reward_show_list);
  // The settings say "normal" where the fields say "special": both the amounts and the cost of
  // that machine come from the `toy_normal` entries.
  ShowAmounts(specialAmounts, settings.toy_normal_reward_show_list);
  ShowAmounts(legendAmounts, settings.toy_legend_reward_show_list);
  specialPrice->SetText(Format("{0}", settings.toy_normal_diamond_cost));
  legendPrice->SetText(Format("{0}", settings.toy_legend_diamond_cost));
  freeBtnGo->OnClick([this] { OnClickFreeBtn(); });
  UpdateBtnState();
  UpdateState();
  // The one message handled here refreshes only the paid buttons, so the free look is polled. The
  // direct call before it sets the look without waiting for the first repeat.
  Repeat(1, 1, [this] { UpdateState(); });
}

void ToyPageLotterView::UpdateBtnState() {
  const BaseConfigModel& settings = CsvReaderManager::Instance().BaseConfig();
  UpdatePaidMachine(*specialButton, settings.toy_normal_diamond_cost);
  UpdatePaidMachine(*legendButton, settings.toy_legend_diamond_cost);
}

void ToyPageLotterView::UpdateState() {
  const bool isFree = InstanceManager::ToyFreeRewardManager().IsEnableChoicFreeProp();
  freeDisableClickGo->SetActive(!isFree);
  freeEnableClickGo->SetActive(isFree);
}

// The look may be a second old, and the shop's free box uses the same allowance, so the tap asks again. A draw that
// would bring nothing must not spend the day's allowance, which the free box could still use.
void ToyPageLotterView::OnClickFreeBtn() {
  if (!InstanceManager::ToyFreeRewardManager().IsEnableChoicFreeProp() || !ToyRewardManager::CanFireFreeToyReward()) {
    return;
  }
  CommonButton::VideoBtnClick([this] { DrawFreeCapsules(); }, ShowAdPlace::Ad_Free_Gashapon_Machine);
}

void ToyPageLotterView::DrawFreeCapsules() {
  VideoHelper::NoteFirstOffer();
  CommonDataHandler& saved = CommonDataHandler::Instance();
  saved.SetFreeToyTimes(saved.FreeToyTimes() + 1);
  // Spends the allowance before the look is refreshed, so that the free button changes at once and
  // not at the next repeat.
  InstanceManager::ToyFreeRewardManager().ChiocFreeProp();
  UpdateState();
  // The draw runs while the context is being built, so the records already carry their waiting
  // copies when the window opens. The window, not this page, commits them.
  GameUIUtils::ShowWindow(
      WindowID::ToyRewardView,
      ToyRewardBaseContextData(InstanceManager::ToyRewardManager().FireFreeToyRewardAction(), ToyLotteryType::Free));
}

}  // namespace seafront
