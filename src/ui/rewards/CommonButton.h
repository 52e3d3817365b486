#pragma once

#include <functional>

#include "core/numbers/BigNumber.h"
#include "core/wallet/GameDataManager.h"
#include "core/wallet/ItemType.h"
#include "platform/base/Math.h"

namespace seafront {

enum class ShowAdPlace;

using OnBtnClickSuccess = std::function<void()>;
using OnBtnClickFail = std::function<void()>;

/// What many buttons do alike: hand over a reward, accept an offer, pay a cost. Any callback may be empty.
class CommonButton {
 public:
  /// Flies the reward from a world position to its counter. Cash and gold bricks are credited when the first sprite
  /// lands, or when the player quits before that, or at the next start after a run that ended with no quit hooks;
  /// other goods are only shown.
  static void ReceiveCurrency(ItemType type, const BigNumber& count, Vec2 fromeWorldPos = {}, bool isMainView = true);
  /// Credits, at start, what was still in flight when an earlier run ended.
  static void PayHeldBack();
  /// The same flight for a reward that has been credited already.
  static void ShowCurrency(ItemType type, Vec2 fromeWorldPos = {}, bool isMainView = true);

  static void VideoBtnClick(const OnBtnClickSuccess& success, ShowAdPlace adLocalPlace,
                            const OnBtnClickFail& fail = {});
  static void CommonBtnClick(ItemType itemType, const GoodsAmount& cost, const OnBtnClickSuccess& success,
                             const OnBtnClickFail& fail);
};

}  // namespace seafront
