#include "app/Application.h"

#include "app/GameComponents.h"
#include "core/save/CommonDataHandler.h"
#include "platform/templates/ComponentTypes.h"

namespace seafront {

Application::Application(const Host& host) : Engine(host) {
  // Before anything reads the save, so that a value that cannot be read stops the start as a damaged file does.
  CommonDataHandler::Instance().CheckSavedValues();
  RegisterGameComponents(ComponentTypes::Current());
  LoadScene("Scenes/Main");
}

}  // namespace seafront
