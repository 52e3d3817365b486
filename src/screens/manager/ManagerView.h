/*
 * Declares a tabbed window whose panels and buttons are paired by index, and which passes task
 * hint messages on to its hint view.
 */
#pragma once

#include <vector>

#include "features/tasks/TaskHintViewComponent.h"
#include "ui/effects/ToggleButton.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// The manager's three tabs: the attractions, the market and the statistics.
class ManagerView final : public WindowBase {
  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;
  std::vector<MessageName> AddMessage() override { return {MessageName::ShowTaskCompletHintView}; }
  // Reads the argument without checking the name, which holds while AddMessage registers a single
  // message.
  void HandleMessage(const MessageBody& body) override { taskHitView->ShowAnima(body.Get<int>(0)); }

  // The shorter list sets the count, so an index below it is valid in both.
  size_t TabCount() const { return std::min(functionGos.size(), toggleBtns.size()); }
  void OnToggleBtnClick(size_t panel);
  void ShowPanel(size_t panel);
  void UpdateTitleDesc(size_t panel);

  Ref<Label> titleLabel;
  Ref<Node> closeBtn;
  std::vector<Ref<Node>> functionGos;
  std::vector<Ref<ToggleButton>> toggleBtns;
  Ref<TaskHintViewComponent> taskHitView;
};

}  // namespace seafront
