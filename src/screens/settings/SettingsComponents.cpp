/*
 * Adds SettingView, HelpView and LoginFB to the caller's component types in a single call, and
 * keeps no state.
 */
#include "screens/settings/SettingsComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "screens/settings/HelpView.h"
#include "screens/settings/SettingView.h"
#include "services/social/LoginFB.h"

namespace seafront {

void RegisterSettingsComponents(ComponentTypes& types) { types.Add<SettingView, HelpView, LoginFB>(); }

}  // namespace seafront
