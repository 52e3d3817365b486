/*
 * Registers `Collider` as a component type and ties the template fields `touch` and `scrolls` to
 * it.
 */
#include "platform/input/InputComponents.h"

#include "platform/input/Collider.h"
#include "platform/templates/ComponentTypes.h"

namespace seafront {

void RegisterInputComponents(ComponentTypes& types) {
  types.Add<Collider>();
  types.Imply("touch", "Collider");
  types.Imply("scrolls", "Collider");
}

}  // namespace seafront
