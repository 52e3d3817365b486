/*
 * Starts reward flights and handles two kinds of button click, a video offer and a purchase. A
 * currency reward travels as a PendingReward inside the flight's model, and PayHeldBack pays one
 * left over from an earlier run; both routes end in CreditHeldCurrency.
 */
#include "ui/rewards/CommonButton.h"

#include "platform/json/Json.h"
#include "services/offers/VideoHelper.h"
#include "ui/pools/PoolManager.h"
#include "ui/resources/ResourcesHelper.h"
#include "ui/rewards/CurrencyAnimView.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

/// Currency in flight, as the save keeps it.
struct HeldCurrency {
  ItemType type{};
  BigNumber count;

  // These names stand in saved records, so a renamed key would not match a record kept by an
  // earlier run.
  void JsonKeys(auto key) {
    key("type", type);
    key("count", count);
  }
};

// ReceiveCurrency and PayHeldBack must share this key, or a kept reward would not be found.
constexpr std::string_view kHeldCurrency = "currency";

void CreditHeldCurrency(const std::string& record) {
  // A record that cannot be read credits nothing. The final true marks a gain, where
  // CommonBtnClick passes false for a cost.
  if (const auto held = Json::ReadSaved<HeldCurrency>(record, "currency in flight"))
    GameDataManager::Instance().GoodsChange(held->type, held->count, true);
}

void FlyIn(const CurrencyAnimModel& model) {
  PoolManager::Instance()
      .Spawn<CurrencyAnimView>(PoolType::CurrencyAnimView, ResourcesHelper::UIPopUpWindowRoot())
      .ShowWindow(model);
}

}  // namespace

void CommonButton::ReceiveCurrency(ItemType type, const BigNumber& count, Vec2 fromeWorldPos, bool isMainView) {
  PendingReward credit;
  // Other goods keep a default PendingReward, with no record and no crediting function.
  if (IsCurrency(type)) credit = {kHeldCurrency, Json::Write(HeldCurrency{type, count}), CreditHeldCurrency};
  FlyIn({type, credit, fromeWorldPos, isMainView});
}

void CommonButton::PayHeldBack() { PendingReward::PayKept(kHeldCurrency, CreditHeldCurrency); }

void CommonButton::ShowCurrency(ItemType type, Vec2 fromeWorldPos, bool isMainView) {
  FlyIn({type, {}, fromeWorldPos, isMainView});
}

void CommonButton::VideoBtnClick(const OnBtnClickSuccess& success, ShowAdPlace adLocalPlace,
                                 const OnBtnClickFail& fail) {
  SoundManager::Instance().PlayOneShot(AudioClipType::ClickVideoBtn);
  // Copies the callback, since the video may end after this call has returned.
  const auto granted = [success](std::string_view /*platform*/, std::string_view /*placementId*/) {
    if (success) success();
  };
  VideoHelper::PlayVideoAd(granted, fail, adLocalPlace);
}

void CommonButton::CommonBtnClick(ItemType itemType, const GoodsAmount& cost, const OnBtnClickSuccess& success,
                                  const OnBtnClickFail& fail) {
  auto& wallet = GameDataManager::Instance();
  // The cost is taken before success runs, so the callback sees the reduced balance; when funds
  // are short, nothing is taken.
  if (wallet.CurrencyIsEnough(itemType, cost)) {
    wallet.GoodsChange(itemType, cost, false);
    if (success) success();
  } else if (fail) {
    fail();
  }
}

}  // namespace seafront
