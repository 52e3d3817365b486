#pragma once

#include "platform/scene/Component.h"
#include "ui/dialogs/SaveFailureTip.h"

namespace seafront::inline GameExcution {

/// Runs the start-up steps before the first frame, and the game clock and the watch over saving in every frame.
class GameManager final : public Component {
 public:
  /// For developers: marks the tutorial complete.
  static void SkipGuide();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  static void InitController();
  /// Brings the save of an older version up to date.
  static void MigrateSave();
  /// What unconfirmed windows and flights still owed when the last run ended with no quit hooks.
  static void PayHeldBackRewards();
  static void OnOpenGameEvent();

  SaveFailureTip saveFailureTip;
};

}  // namespace seafront::inline GameExcution
