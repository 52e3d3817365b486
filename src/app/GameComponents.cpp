#include "app/GameComponents.h"

#include "ui/windows/WindowComponents.h"

namespace seafront {

void RegisterGameComponents(ComponentTypes& types) { RegisterWindowComponents(types); }
void RegisterGameComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace seafront
