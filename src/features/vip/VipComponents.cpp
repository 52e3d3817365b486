/*
 * Adds the campaign's window, its bonus dots and the main screen's badge to the component types in
 * one call.
 */
#include "features/vip/VipComponents.h"

#include "features/vip/VIPPublicizeProgress.h"
#include "features/vip/VIPPublicizeView.h"
#include "features/vip/VipStateCommponent.h"
#include "platform/templates/ComponentTypes.h"

namespace seafront {

void RegisterVipComponents(ComponentTypes& types) {
  types.Add<VIPPublicizeView, VIPPublicizeProgress, VipStateCommponent>();
}

}  // namespace seafront
