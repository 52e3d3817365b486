#pragma once

#include "core/base/ComponentBase.h"
#include "platform/widgets/Label.h"

namespace seafront {

/// The main screen's bar of feature buttons, with the dots that say where something waits.
class MainViewBottomComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void RefreshToyDot();
  void RefreshResetDot();
  void RefreshManagerDot();
  void RefreshResetLevel();

  Ref<Node> collectBtn;
  Ref<Node> managerBtn;
  Ref<Node> videoBtn;
  Ref<Node> settingBtn;
  Ref<Node> mapBtn;
  Ref<Node> eggFrenzyBtn;
  Ref<Node> rouletteBtn;
  Ref<Label> resetLevelLabel;
  Ref<Node> toyRedDot;
  Ref<Node> mapRedDot;
  Ref<Node> managerRedDot;
};

}  // namespace seafront
