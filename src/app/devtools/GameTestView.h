#pragma once

#include <string>
#include <vector>

#include "platform/controls/TextInput.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// The developer window: it grants currencies, sets levels and starts tests. No screen of the game opens it.
/// A text that makes no sense changes nothing.
class GameTestView final : public WindowBase {
 private:
  void Bind(Fields& fields) override;
  void OnCreatWindow() override;

  /// "exponent#mantissa".
  void GrantCash(const std::string& text);
  void GrantGold(const std::string& text);
  void SetBuildingMaxLevel(const std::string& id);
  /// "id#level".
  void SetToyLevel(const std::string& text);
  void CloseAndSend(MessageName message);

  std::vector<Ref<TextInput>> uiInputs;
  std::vector<Ref<Node>> saveBtn;
  Ref<Node> closeBtn;
  Ref<Node> oneKeyMaxLevelBtn;
  Ref<Node> novTestBtn;
  Ref<Node> numericalTestBtn;
};

}  // namespace seafront
