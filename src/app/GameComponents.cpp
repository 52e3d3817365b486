#include "app/GameComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "ui/CommonComponents.h"
#include "ui/adaptation/AdaptationComponents.h"
#include "ui/effects/EffectComponents.h"
#include "ui/localization/LanguageComponents.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/WindowComponents.h"

namespace seafront {

void RegisterGameComponents(ComponentTypes& types) {
  RegisterWindowComponents(types);
  RegisterCommonComponents(types);
  RegisterAdaptationComponents(types);
  RegisterEffectComponents(types);
  RegisterLanguageComponents(types);
  types.Add<SoundManager>();
}

}  // namespace seafront
