#pragma once

#include <optional>

#include "features/tasks/TaskDisplay.h"
#include "features/tasks/TaskItem.h"
#include "ui/windows/WindowBase.h"

namespace seafront::inline Challenge {

/// One task at full size, with the way to it or the button that claims it. Opened without a `TaskItem`, it introduces
/// the tutorial's first task.
class TaskItemView final : public WindowBase {
  void Bind(Fields& fields) override;
  void OnCreatWindow() override;
  void OnShowWindow(const WindowContext& context) override;
  std::vector<MessageName> AddMessage() override { return {MessageName::RefrashChallengeViewAction}; }
  void HandleMessage(const MessageBody& body) override;

  void ShowReward(const std::string& amount) const;
  void ShowState();
  void Close();
  void Claim();

  Ref<Node> content;
  Ref<Label> nameTxt;
  Ref<Label> desTxt;
  Ref<Label> progressInfoTxt;
  Ref<Sprite> progressValue;
  TaskPicture picture;
  Ref<Node> closeBtnGo;
  Ref<Node> guideGo;
  Ref<Node> gotoBtn;
  Ref<Node> acceptBtn;  // Closes the window when the tutorial has opened it.
  Ref<Node> rewardsBg;
  Ref<Sprite> rewardsIcon;
  Ref<Label> rewardsNum;
  Ref<Node> rewardsClaim;
  Ref<Sprite> rewardsClaimIcon;
  Ref<Label> rewardsClaimNum;

  std::optional<TaskItem> data;
  int curTaskId = 0;
  bool hasDone = false;
};

}  // namespace seafront::inline Challenge
