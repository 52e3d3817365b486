/*
 * Runs one reward flight: it picks a target by the kind of goods and sends a pooled
 * UICurrencyCollect group there from the spawn position. The group's callbacks then pay the credit
 * and return this view to its pool.
 */
#include "ui/rewards/CurrencyAnimView.h"

#include "platform/templates/Fields.h"
#include "ui/adaptation/AdjustIphoneXUtils.h"
#include "ui/adaptation/TopCommonView.h"
#include "ui/pools/PoolManager.h"
#include "ui/rewards/UICurrencyCollect.h"

namespace seafront {
namespace {

// The values are indices into _ItemCommonTagetPos, so the template must list its targets in this
// order.
enum FlightTarget { kCashTarget, kMainGoldTarget, kOtherGoodsTarget, kWindowGoldTarget };

FlightTarget TargetOf(const CurrencyAnimModel& model) {
  if (model.itemType == ItemType::Cash) return kCashTarget;
  if (model.itemType == ItemType::GoldBrick) return model.isMainView ? kMainGoldTarget : kWindowGoldTarget;
  return kOtherGoodsTarget;
}

}  // namespace

void CurrencyAnimView::Bind(Fields& fields) {
  fields.Required("_TopWidgetGo", topWidgetGo);
  fields.Required("_ItemSpawnParent", itemSpawnParent);
  fields.Required("_ItemCommonTagetPos", itemCommonTagetPos);
}

void CurrencyAnimView::ShowWindow(const CurrencyAnimModel& model) {
  // Must come before the target is worked out, which includes this position.
  if (AdjustIphoneXUtils::IsIphoneXScreen()) topWidgetGo->SetPosition({0, TopCommonView::IPhoneXScreenYForTitle_2});
  const Vec2 from = itemSpawnParent->ToLocal(model.itemSpawnPos);
  // A target at (100, -20) in a top widget at (0, -40) is reached at (100, -60).
  const Vec2 to = itemCommonTagetPos.at(TargetOf(model))->Position() + topWidgetGo->Position();

  auto& group = PoolManager::Instance().Spawn<UICurrencyCollect>(PoolType::CurrencyCollect, *itemSpawnParent);
  group.TopCurrencyCollect(model.itemType, from, to);
  group.collectFinishCallback = [view = Ref<Node>(Object())] {
    PoolManager::Instance().Recycle(PoolType::CurrencyAnimView, *view);
  };
  // The credit is copied into the callback, because the model is only a reference and may be gone
  // when it runs.
  group.collectStartCallback = [credit = model.credit]() mutable { credit.Pay(); };
}

}  // namespace seafront
