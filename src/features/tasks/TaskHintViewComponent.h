#pragma once

#include <vector>

#include "core/base/ComponentBase.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront::inline Challenge {

/// The card that slides in to announce a completed task. Hints that arrive meanwhile wait their turn.
class TaskHintViewComponent final : public ComponentBase {
 public:
  void ShowAnima(int taskId);
  /// Removes the hint at once, and those that wait.
  void PackUp();

 private:
  void Bind(Fields& fields) override;
  void OnBuilt() override { oriPos = Object().Position(); }

  /// Where the hint is out of the way of the window on top.
  Vec2 ShownHintPosition() const;
  Routine PlayTimeline(int taskId);
  void ResetLook();

  Ref<Node> particleObj;
  Ref<Sprite> taskIcon;
  Ref<Sprite> rewardIcon;
  Ref<Sprite> progressValue;
  Ref<Label> taskName;
  Ref<Label> taskDes;

  Vec2 shownAt{};
  Vec2 shownOverHotel{};
  Vec2 shownOverManager{};
  Vec2 oriPos{};
  bool display = false;
  std::vector<int> taskIdList;
};

}  // namespace seafront::inline Challenge
