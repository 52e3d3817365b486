#include "ui/rewards/CommonButton.h"

#include "services/offers/VideoHelper.h"
#include "ui/pools/PoolManager.h"
#include "ui/resources/ResourcesHelper.h"
#include "ui/rewards/CurrencyAnimView.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

void FlyIn(const CurrencyAnimModel& model) {
  PoolManager::Instance()
      .Spawn<CurrencyAnimView>(PoolType::CurrencyAnimView, ResourcesHelper::UIPopUpWindowRoot())
      .ShowWindow(model);
}

}  // namespace

void CommonButton::ReceiveCurrency(ItemType type, const BigNumber& count, Vec2 fromeWorldPos, bool isMainView) {
  PendingReward credit;
  if (IsCurrency(type)) credit = PendingReward([=] { GameDataManager::Instance().GoodsChange(type, count, true); });
  FlyIn({type, credit, fromeWorldPos, isMainView});
}

void CommonButton::ShowCurrency(ItemType type, Vec2 fromeWorldPos, bool isMainView) {
  FlyIn({type, {}, fromeWorldPos, isMainView});
}

void CommonButton::VideoBtnClick(const OnBtnClickSuccess& success, ShowAdPlace adLocalPlace,
                                 const OnBtnClickFail& fail) {
  SoundManager::Instance().PlayOneShot(AudioClipType::ClickVideoBtn);
  const auto granted = [success](std::string_view /*platform*/, std::string_view /*placementId*/) {
    if (success) success();
  };
  VideoHelper::PlayVideoAd(granted, fail, adLocalPlace);
}

void CommonButton::CommonBtnClick(ItemType itemType, const GoodsAmount& cost, const OnBtnClickSuccess& success,
                                  const OnBtnClickFail& fail) {
  auto& wallet = GameDataManager::Instance();
  if (wallet.CurrencyIsEnough(itemType, cost)) {
    wallet.GoodsChange(itemType, cost, false);
    if (success) success();
  } else if (fail) {
    fail();
  }
}

}  // namespace seafront
