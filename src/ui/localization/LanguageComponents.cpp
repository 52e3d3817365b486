/*
 * Adds the language window and the localization controller to the given component types in a
 * single call.
 */
#include "ui/localization/LanguageComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "ui/localization/LanguageSelectView.h"
#include "ui/localization/LocalizationController.h"

namespace seafront {

void RegisterLanguageComponents(ComponentTypes& types) { types.Add<LanguageSelectView, LocalizationController>(); }

}  // namespace seafront
