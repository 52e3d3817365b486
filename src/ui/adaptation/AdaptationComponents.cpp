/*
 * Registers the screen-fitting and effect-ordering components with the ComponentTypes that the
 * caller passes in.
 */
#include "ui/adaptation/AdaptationComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "ui/adaptation/ScreenAdpater.h"
#include "ui/adaptation/SoftClip.h"
#include "ui/adaptation/TopCommonView.h"
#include "ui/adaptation/UIBackgroundAdjustor.h"
#include "ui/adaptation/UIScrollAdapter.h"
#include "ui/adaptation/order/EffectClipImpl.h"
#include "ui/adaptation/order/UIEffectSortingLayer.h"
#include "ui/adaptation/order/UIRenderQueAdjuster.h"

namespace seafront {

void RegisterAdaptationComponents(ComponentTypes& types) {
  // The first list holds the types from the adaptation folder itself, the second those from its
  // order subfolder; a new component needs its include and an entry here.
  types.Add<ScreenAdpater, SoftClip, TopCommonView, UIBackgroundAdjustor, UIScrollAdapter>();
  types.Add<EffectClipImpl, UIEffectSortingLayer, UIRenderQueAdjuster>();
}

}  // namespace seafront
