/*
 * Makes the widget types known to templates, along with a second name and the fields that bring a
 * component with them.
 */
#include "platform/widgets/WidgetComponents.h"

#include "platform/templates/ComponentTypes.h"
#include "platform/widgets/Anchor.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ParticleSystem.h"
#include "platform/widgets/Polygon.h"
#include "platform/widgets/SortGroup.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "platform/widgets/Widget.h"

namespace seafront {

void RegisterWidgetComponents(ComponentTypes& types) {
  types.Add<Panel, Widget, Sprite, Texture, Polygon, Label, ParticleSystem, Anchor, SortGroup>();
  // `Panel` answers to `Window` as well as to its own name.
  types.Add<Panel>("Window");
  types.Imply("anchor", "Anchor");
  types.Imply("stretch", "Anchor");
  types.Imply("sortGroup", "SortGroup");
}

}  // namespace seafront
