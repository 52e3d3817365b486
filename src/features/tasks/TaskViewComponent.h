#pragma once

#include "core/base/ComponentBase.h"
#include "features/tasks/TaskDisplay.h"

namespace seafront::inline Challenge {

/// One slot of the task list. It opens the task window, and makes the claim that the window asks for.
class TaskViewComponent final : public ComponentBase {
 public:
  /// For `RefeshTaskView`: the slot stays where it is.
  static constexpr int kSamePlace = -1;
  static constexpr int kMiddle = 1;

  /// A new task that is complete already fills its bar before it shows so.
  void RefeshTaskView(int taskId, int posTab, bool isNewTask);
  /// Shows the task if this slot is waiting for the next one of its tab.
  void OfferNewTask(int taskId);
  /// Grows back after a claim, or leaves the list when its tab has run out.
  void PlayReset();
  void SetPlace(int posTab) { thisPosTab = posTab; }
  /// Whether it shows a task that has ended without its claim, as one that the last block replaced.
  bool ShowsEndedTask() const;

 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;
  void OnDisable() override { needShowAnima = false; }

  void RefeshUI();
  void ShowLook(bool complete) const;
  Routine PlayProgressEffect();
  void OpenTaskWindow() const;
  void Claim();

  Ref<Node> norGo;
  Ref<Node> completeGo;
  Ref<Node> claimHint;  // Teaches the tap that claims a tutorial task.
  TaskPicture picture;
  Ref<Sprite> rewardIcon;
  Ref<Sprite> progressValue;
  Ref<Label> taskName;
  Ref<Label> taskDes;
  Ref<Label> progressInfo;
  Ref<Label> rewardNum;

  int curTaskId = 0;
  int thisPosTab = 0;
  bool needNewTask = false;
  bool needShowAnima = false;
};

}  // namespace seafront::inline Challenge
