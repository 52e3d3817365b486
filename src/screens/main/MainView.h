#pragma once

#include "features/tasks/TaskHintViewComponent.h"
#include "platform/animation/Animation.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// The interface that frames the city for the whole run. It sets the city going, greets the player, sounds the opening
/// of every other window, and gets out of the way of facility windows, the tutorial and the city reset.
class MainView final : public WindowBase {
 private:
  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void OnFacilityWindowClosed();
  void ShowMoveInAnima();
  void ShowMoveOutAnima();
  void ResetUICamera();
  void OpenRestHintView();
  void PlayRedLoopAnima();

  Ref<Node> mainTopUIGo;
  Ref<TaskHintViewComponent> taskHint;
  Ref<Node> tasksContent;
  Ref<Node> buffGridContent;
  Ref<Node> rightAnimaContent;
  Ref<Node> leftAnimaContent;
  Ref<Animation> mainUiAnima;
  bool canOpenHint = false;  // While a facility window is open, and the task list therefore is not to be seen.
};

}  // namespace seafront
