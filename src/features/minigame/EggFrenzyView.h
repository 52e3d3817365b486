#pragma once

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// Starts the egg game: for nothing every quarter of an hour, or through a reward offer a few times a day.
class EggFrenzyView final : public WindowBase {
  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;
  std::vector<MessageName> AddMessage() override { return {MessageName::EggFrenzyCountdownUpdate}; }
  void HandleMessage(const MessageBody& /*body*/) override { UpdateView(); }
  void UpdateView();

  static void OnNormalStartBtnClick();
  static void OnVideoStartBtnClick();
  static void OnCloseBtnClick();
  static void StartGame(bool isQuickStart);

  Ref<Label> startBtnHint1;  // The wait for the normal start.
  Ref<Label> startBtnHint2;  // The offer starts that are left.
  Ref<Node> closeBtn;
  Ref<Sprite> normalStartBtn;
  Ref<Sprite> videoStartBtn;
};

}  // namespace seafront
