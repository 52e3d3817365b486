#include "app/Application.h"

#include "app/GameComponents.h"
#include "platform/templates/ComponentTypes.h"

namespace seafront {

Application::Application(const Host& host) : Engine(host) {
  RegisterGameComponents(ComponentTypes::Current());
  LoadScene("Scenes/Main");
}

}  // namespace seafront
