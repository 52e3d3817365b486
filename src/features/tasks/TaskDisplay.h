#pragma once

#include <string>
#include <string_view>

#include "config/progression/ChallengeConfigModel.h"
#include "features/tasks/TasksLocalSaveData.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront::inline Challenge {

/// A task's icon with the small one in its corner: a building, a sign, or none.
class TaskPicture {
 public:
  void Bind(Fields& fields);
  /// `signSuffix` picks the size of the sign.
  void Show(const ChallengeConfigModel& row, std::string_view signSuffix) const;
  std::string IconName() const { return taskIcon->SpriteName(); }

 private:
  Ref<Sprite> taskIcon;
  Ref<Node> buildIconGo;
  Ref<Sprite> buildIconSprite;
  Ref<Sprite> norIconSprite;
};

/// The description may mention the task's target as "{0}".
void ShowTaskTexts(const ChallengeConfigModel& row, const Ref<Label>& name, const Ref<Label>& description);
void ShowTaskProgress(int count, int target, Sprite& bar, Label& text);
/// The reward's picture in a slot or a hint, which differ in how they show gold bricks.
std::string TaskRewardIcon(const ChallengeConfigModel& row, std::string_view goldIcon);
/// The reward without decimals: "5,000", "12M".
std::string TaskRewardText(const ChallengeConfigModel& row);
/// Raises when the table has no such task.
const ChallengeConfigModel& TaskRow(int id);
/// Fills an empty bar in twenty frames.
Routine FillTaskBar(Ref<Sprite> bar);

}  // namespace seafront::inline Challenge
