#pragma once

#include "features/toys/BaseToySaveModel.h"
#include "platform/scene/Routine.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ParticleSystem.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The bar that shows a toy's copies towards its next level, as a member of whichever piece has one.
class ToyLevelBar {
 public:
  /// Takes the named sprite, `_ProgressInfoUILabel` and, for a bar that is filled before the player's eyes,
  /// `_ProgressParticle`.
  void Bind(Fields& fields, std::string_view spriteField);

  void Show(const BaseToySaveModel& toy);
  /// The text alone, unless the toy is at its top level.
  void ShowCount(const BaseToySaveModel& toy);
  void ShowTopLevel();
  /// Fills step by step. A bar that gets full sounds the new level and is emptied.
  Routine Fill(float origin, float target);

 private:
  Ref<Sprite> sprite;
  Ref<Label> infoLabel;
  Ref<ParticleSystem> tipParticle;
};

}  // namespace seafront
