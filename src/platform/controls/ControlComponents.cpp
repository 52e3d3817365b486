/*
 * Registers the control components and ties two template attributes to the components they stand
 * for.
 */
#include "platform/controls/ControlComponents.h"

#include "platform/controls/Button.h"
#include "platform/controls/Grid.h"
#include "platform/controls/PopupList.h"
#include "platform/controls/ScrollView.h"
#include "platform/controls/Table.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/Toggle.h"
#include "platform/templates/ComponentTypes.h"

namespace seafront {

void RegisterControlComponents(ComponentTypes& types) {
  types.Add<Button, Grid, PopupList, ScrollView, Table, TextInput, Toggle>();
  types.Imply("press", "Button");
  // `ScrollView` fetches the panel from its own object, so its `clip` must bring one there.
  types.Imply("clip", "Panel");
}

}  // namespace seafront
