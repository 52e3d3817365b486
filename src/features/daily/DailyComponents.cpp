/*
 * Registers the components of the daily features in two groups: the roulette view with its dot
 * progress and pointer, then the check-in view and its item together with the subscription and
 * no-ads views.
 */
#include "features/daily/DailyComponents.h"

#include "features/daily/NoAdsView.h"
#include "features/daily/SubscriptionView.h"
#include "features/daily/checkin/DailyCheckItem.h"
#include "features/daily/checkin/DailyCheckView.h"
#include "features/daily/roulette/RouletteDotProgress.h"
#include "features/daily/roulette/RoulettePointer.h"
#include "features/daily/roulette/RouletteView.h"
#include "platform/templates/ComponentTypes.h"

namespace seafront {

void RegisterDailyComponents(ComponentTypes& types) {
  types.Add<RouletteView, RouletteDotProgress, RoulettePointer>();
  types.Add<DailyCheckView, DailyCheckItem, SubscriptionView, NoAdsView>();
}

}  // namespace seafront
