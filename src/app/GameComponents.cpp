#include "app/GameComponents.h"

namespace seafront {

void RegisterGameComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace seafront
