#pragma once

#include "core/base/ComponentBase.h"
#include "features/toys/BaseToySaveModel.h"
#include "features/toys/looks/ToyShowcase.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ParticleSystem.h"

namespace seafront {

/// The toy that comes out of a capsule. It counts its copies into the collection's own record, which it does not save.
class ToyRewardContentComponent final : public ComponentBase {
 public:
  void SetData(BaseToySaveModel& toy);
  /// Counts the copies that are left into the bar, until the card's routines are stopped.
  void StartLevelUp() { StartRoutine(CountUp()); }

 private:
  void Bind(Fields& fields) override;
  void InitView();
  void RefrashContent();
  Routine CountUp();
  /// Adds one copy and returns whether the level changed.
  bool StartCalculate();

  Ref<Label> increaseCountLabel;
  Ref<Node> glowGo;
  Ref<Node> toyRedDot;
  Ref<ParticleSystem> changePotParticle;
  ToyShowcase showcase;
  BaseToySaveModel* baseToySaveModel = nullptr;
  int rewardCount = 0;
};

}  // namespace seafront
