#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace seafront::inline GameExcution {

/// Placed in the first scene, it builds the objects that live for the whole run. A second one removes itself.
class GameController final : public Component {
 private:
  void Awake() override;

  /// A component on the persistent object of that name below the controller.
  template <class T>
  void AddService(const std::string& name);
  static void StartAttribution();
  static void AddSoundManager();

  Ref<Node> controller;
};

}  // namespace seafront::inline GameExcution
