/*
 * Adds UILocalize to the given component types, then ties the name "key" to it.
 */
#include "platform/localization/LocalizationComponents.h"

#include "platform/localization/UILocalize.h"
#include "platform/templates/ComponentTypes.h"

namespace seafront {

void RegisterLocalizationComponents(ComponentTypes& types) {
  types.Add<UILocalize>();
  types.Imply("key", "UILocalize");
}

}  // namespace seafront
