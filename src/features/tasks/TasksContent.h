#pragma once

#include <array>
#include <vector>

#include "core/base/ComponentBase.h"
#include "features/tasks/TaskViewComponent.h"

namespace seafront::inline Challenge {

/// The strip of task slots on the main screen. During the tutorial only the middle one is used.
class TasksContent final : public ComponentBase {
 public:
  /// Deals the running tasks to the slots.
  void InitTaskView();
  /// Closes the gap that a hidden slot has left.
  void RestUI();
  bool ShowsEndedTask() const;

 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override { InitTaskView(); }
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  TaskViewComponent& MiddleSlot() const { return *tasksArray.at(TaskViewComponent::kMiddle); }
  void ShowTutorialTask(int taskId);

  std::vector<Ref<TaskViewComponent>> tasksArray;
  std::array<Vec2, 3> tasksPosition{{{-350, 10}, {0, 10}, {350, 10}}};
};

}  // namespace seafront::inline Challenge
