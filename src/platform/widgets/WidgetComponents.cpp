#include "platform/widgets/WidgetComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace seafront {

void RegisterWidgetComponents(ComponentTypes& types) {
  types.Add<Panel, Widget>();
  types.Add<Panel>("Window");
}

}  // namespace seafront
