/*
 * Registers the components that windows share with ComponentTypes, naming them by their C++ types.
 */
#include "ui/CommonComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "ui/counters/CommonCurrency.h"
#include "ui/counters/IntNumberAnim.h"
#include "ui/counters/NumberAnim.h"
#include "ui/dialogs/CommonTipView.h"
#include "ui/dialogs/NetLoadingView.h"
#include "ui/dialogs/ToastView.h"
#include "ui/dialogs/TwoBtnTipView.h"
#include "ui/dialogs/WarningView.h"
#include "ui/rewards/CashParticleUtil.h"
#include "ui/rewards/CommonRewardComponent.h"
#include "ui/rewards/CurrencyAnimView.h"
#include "ui/rewards/GetCashAnimation.h"
#include "ui/rewards/UICurrencyCollect.h"

namespace seafront {

void RegisterCommonComponents(ComponentTypes& types) {
  // Each list matches one folder of the headers above: dialogs, counters, rewards. A new shared
  // component needs its header included and its type added to one of the lists.
  types.Add<CommonTipView, NetLoadingView, ToastView, TwoBtnTipView, WarningView>();
  types.Add<CommonCurrency, IntNumberAnim, NumberAnim>();
  types.Add<CashParticleUtil, CommonRewardComponent, CurrencyAnimView, GetCashAnimation, UICurrencyCollect>();
}

}  // namespace seafront
