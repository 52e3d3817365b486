/*
 * Adds the four marketing components to the given ComponentTypes in one call, so a caller needs
 * only the function's declaration and none of the component headers.
 */
#include "features/marketing/MarketingComponents.h"

#include "features/marketing/MarketAddPercentComponent.h"
#include "features/marketing/MarketingBuffComponent.h"
#include "features/marketing/MarkingComponent.h"
#include "features/marketing/MarkingItemComponent.h"
#include "platform/templates/ComponentTypes.h"

namespace seafront {

void RegisterMarketingComponents(ComponentTypes& types) {
  types.Add<MarketAddPercentComponent, MarketingBuffComponent, MarkingComponent, MarkingItemComponent>();
}

}  // namespace seafront
