#include "app/GameComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "ui/CommonComponents.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/WindowComponents.h"

namespace seafront {

void RegisterGameComponents(ComponentTypes& types) {
  RegisterWindowComponents(types);
  RegisterCommonComponents(types);
  types.Add<SoundManager>();
}

}  // namespace seafront
