#pragma once

#include "screens/tutorial/BaseGuideStep.h"

namespace seafront::inline Guide {

/// The view widens and swings to the road, where the next car arrives.
class GuideStepComponent_2 final : public BaseGuideStep {
  void Bind(Fields& fields) override;
  void StartAnimation() override;
  void OnComponentUpdate() override;
  /// The widening and the swing each report here; the later one leads on.
  void OnPartEnded();
  void FollowCar();
  void Finish() const;

  Vec2 beginCameraPosition{-1502, -80};
  Vec2 finishCameraPosition{-627, -80};
  Vec2 midCameraPosition{-240, -80};
  int totalCount = 50;
  int currentCount = 0;
  int partsRunning = 0;
  Ref<Node> mainMapViewGo;
};

}  // namespace seafront::inline Guide
