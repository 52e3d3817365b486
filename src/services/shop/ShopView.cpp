/*
 * Builds the shop window once and then keeps its packs in step with what has been taken.
 * OnCreatWindow sizes the list, decides which packs stand, fills the two grids and only then lays
 * out the table, so that the layout sees the final contents. After that, messages drive it: a used
 * cash box plays the payout show, while a taken pack or a closed reward window hides offers and
 * may lay the list out again. What has been taken is read afresh from ShopManager and the save at
 * each update, so the window keeps no copy that could go stale.
 */
#include "services/shop/ShopView.h"

#include <algorithm>
#include <utility>

#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "platform/animation/Animation.h"
#include "platform/templates/Fields.h"
#include "services/offers/MaxAdManager.h"
#include "services/shop/CashBoxItem.h"
#include "services/shop/ShopItem.h"
#include "services/shop/ShopManager.h"
#include "services/shop/ToyLimitTimeManager.h"
#include "ui/adaptation/AdapterUtils.h"
#include "ui/resources/ResourceConst.h"
#include "ui/resources/ResourcePool.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

constexpr int kGiftCardCount = 3;
constexpr float kPayoutSeconds = 2;

// Counts the gift cards whose saved mark equals the given one: in a list of 1, 0, 1, mark 1 gives
// 2 and mark 0 gives 1.
auto GiftCardsMarked(int mark) { return std::ranges::count(CommonDataHandler::Instance().LimitGiftPackList(), mark); }

}  // namespace

void ShopView::Bind(Fields& fields) {
  fields.Required("_Table", table);
  fields.Required("_OncePackageGo", oncePackageGo);
  fields.Required("_CompositePackageGo", compositePackageGo);
  fields.Required("_CardLimitPackageGo", cardLimitPackageGo);
  fields.Required("_CardNormalPackageGo", cardNormalPackageGo);
  fields.Required("_LimitPackageGo", limitPackageGo);
  fields.Required("_TopTitleGo", topTitleGo);
  fields.Required("_ItemGrid", itemGrid);
  fields.Required("_CashBoxGrid", cashBoxGrid);
  fields.Required("_CloseBtn", closeBtn);
  fields.Required("_CashEffectGo", cashEffectGo);
  fields.Required("_ParticleSystem", particleSystem);
  fields.Required("_CashNumLabel", cashNumLabel);
  fields.Required("_ScrollView", scrollView);
  fields.Required("_DargScrollView", dargScrollView);
  fields.Required("_ListEnd", listEnd);
  fields.Required("_ShopBottomComponent", shopBottomComponent);
}

void ShopView::OnCreatWindow() {
  AdapterUtils::AdaptScrollView(*scrollView, *dargScrollView, true);
  // The max keeps a negative extra height from shortening the room at the end of the list.
  listEnd->SetHeight(listEnd->Height() + std::max(AdapterUtils::GetAddHight(), 0.0F));
  closeBtn->OnClick(OnCloseBtnClick);
  // No layout is asked for here, because the table is laid out once below, after the rows exist.
  UpdateViewOnPackageStateChange(false);
  UpdataLimitGiftPackView();
  CreateRows();
  table->Reposition();
  Object().Get<Animation>().Play("ShopViewRedLoopAnima");
}

void ShopView::OnShowWindow(const WindowContext& context) {
  shopBottomComponent->CaluculatePosition();
  if (context) shopBottomComponent->SetPosition(context->Parameter<int>(0));
}

std::vector<MessageName> ShopView::AddMessage() {
  return {MessageName::UseCashBoxAction, MessageName::OnePackageBuySuccess, MessageName::OnWindowClose};
}

void ShopView::HandleMessage(const MessageBody& body) {
  if (body.name == MessageName::UseCashBoxAction) {
    ShowPayout(body.Get<BigNumber>(0));
  } else if (body.name == MessageName::OnePackageBuySuccess) {
    // This message also comes when the limited pack's countdown ends, so the state is looked up
    // again rather than taking it that something was bought.
    UpdateViewOnPackageStateChange(true);
  } else if (body.Get<WindowID>(0) == WindowID::NewPackageSuccess) {
    // PackGrants sends no message for the two card packs, so their offers leave the list here,
    // when their reward window closes.
    OnPackRewardClosed();
  }
}

void ShopView::CreateRows() {
  CsvReaderManager& tables = CsvReaderManager::Instance();
  for (const ShopConfigModel& goods : tables.ShopConfigModelList())
    ResourcePool::CreateItem(ResourceConst::SHOP_ITEM, itemGrid->Object()).Get<ShopItem>().InitItem(goods);
  itemGrid->Reposition();
  for (const auto& [id, box] : tables.CashBoxConfigModelDic())
    ResourcePool::CreateItem(ResourceConst::CASHBOX_ITEM, cashBoxGrid->Object()).Get<CashBoxItem>().InitItem(box);
  cashBoxGrid->Reposition();
}

void ShopView::UpdateViewOnPackageStateChange(bool isRefrashTable) {
  const ShopManager& shop = InstanceManager::ShopManager();
  oncePackageGo->SetActive(!shop.HaveBuyOncePackage());
  compositePackageGo->SetActive(false);
  // This offer can end in two ways: the pack is taken, or its clock runs out.
  cardLimitPackageGo->SetActive(!shop.HaveBuyCardLimitPackage() && !InstanceManager::ToyLimitTimeManager().IsExpire());
  cardNormalPackageGo->SetActive(!shop.HaveBuyCardNormalPackage());
  // The composite pack is never offered, so its record stays unset and has no say here.
  const bool allTaken = shop.HaveBuyOncePackage() && shop.HaveBuyCardLimitPackage() &&
                        shop.HaveBuyCardNormalPackage() && GiftCardsMarked(0) == 0;
  topTitleGo->SetActive(!allTaken);
  shopBottomComponent->ShowPacksTab(!allTaken);
  if (!isRefrashTable) return;
  // Packs that were just hidden change the height of the list, so it is laid out first, then
  // scrolled back, and the section positions are worked out last from the new layout.
  table->Reposition();
  scrollView->ResetPosition();
  shopBottomComponent->CaluculatePosition();
}

// The group goes only as a whole: marks 1, 1, 0 count 2 and it stays, marks 1, 1, 1 count 3 and it
// is hidden.
void ShopView::UpdataLimitGiftPackView() { limitPackageGo->SetActive(GiftCardsMarked(1) < kGiftCardCount); }

void ShopView::OnPackRewardClosed() {
  // Reads and clears the flag in one step; if it stayed set, the next reward window of another
  // pack would be taken for a gift card's.
  if (std::exchange(InstanceManager::ShopManager().SpecialGiftPack, false)) {
    UpdataLimitGiftPackView();
    // While a card is left the group keeps its place, so the list is not laid out again and the
    // player's scroll position is kept.
    if (limitPackageGo->ActiveSelf()) return;
  }
  UpdateViewOnPackageStateChange(true);
}

void ShopView::ShowPayout(const BigNumber& cash) {
  SoundManager::Instance().PlayOneShot(AudioClipType::CashBox, 1);
  cashNumLabel->SetText(cash.ToString());
  // A box used hard on the heels of another gets a whole show of its own.
  payoutEnd.Stop();
  // The node may still be on from the last show, and switching it off first makes the next call a
  // real change.
  cashEffectGo->SetActive(false);
  cashEffectGo->SetActive(true);
  particleSystem->Play();
  // The job is kept so that the next payout can stop it. Otherwise, with boxes used at 0 and 1.5
  // seconds, the first timer would end the second show at 2 seconds instead of 3.5.
  payoutEnd = Delay(kPayoutSeconds, [this] { cashEffectGo->SetActive(false); });
}

void ShopView::OnCloseBtnClick() {
  const BaseConfigModel& config = CsvReaderManager::Instance().BaseConfig();
  if (config.interstitial_shop_close_control == 1) {
    CommonDataHandler& saved = CommonDataHandler::Instance();
    // The count that comes back is saved, so that counting goes on the next time the shop is
    // closed.
    saved.SetCloseShopViewCount(MaxAdManager::Instance().CountOccasion(
        PlayOccasion::CloseShopViewThreeTimes, saved.CloseShopViewCount(), config.interstitial_shop_close_interval));
  }
  GameUIUtils::CloseWindow(WindowID::ShopView);
}

}  // namespace seafront
