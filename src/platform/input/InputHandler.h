#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace seafront {

enum class EditKey { Backspace, Enter };

/// A control that reacts to the collider on its object, and leaves the object's listeners to the game.
class InputHandler : public Component {
 public:
  virtual void OnPress(bool /*pressed*/) {}
  virtual void OnClick() {}
  // For the handler that has the keyboard; see `Input::Focus`.
  virtual void OnText(std::string_view /*text*/) {}
  virtual void OnKey(EditKey /*key*/) {}
  virtual void OnFocusLost() {}
};

}  // namespace seafront
