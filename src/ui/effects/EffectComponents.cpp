/*
 * Registers the small effect components with the template system in a single call, so that
 * start-up code needs to know none of their headers.
 */
#include "ui/effects/EffectComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "ui/effects/BallShakeSprite.h"
#include "ui/effects/CommonAnimaComponent.h"
#include "ui/effects/FlowLight.h"
#include "ui/effects/FlowLightHelpTool.h"
#include "ui/effects/LongProssHelp.h"
#include "ui/effects/MoveAnimation.h"
#include "ui/effects/ProgressContent.h"
#include "ui/effects/ShowHideEffect.h"
#include "ui/effects/ToggleButton.h"
#include "ui/effects/frames/ChangeSpriteEffect.h"
#include "ui/effects/frames/DelayShowHideEffect.h"

namespace seafront {

void RegisterEffectComponents(ComponentTypes& types) {
  // The types are template arguments, so a new effect needs both its header above and its name in
  // this list.
  types.Add<BallShakeSprite, ChangeSpriteEffect, CommonAnimaComponent, DelayShowHideEffect, FlowLight,
            FlowLightHelpTool, LongProssHelp, MoveAnimation, ProgressContent, ShowHideEffect, ToggleButton>();
}

}  // namespace seafront
