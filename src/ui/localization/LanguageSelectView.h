#pragma once

#include <vector>

#include "platform/controls/Toggle.h"
#include "platform/widgets/Label.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// Lets the player choose the language. Entry i of each list belongs to the `LanguagesType` of that value.
class LanguageSelectView final : public WindowBase {
  void Bind(Fields& fields) override;
  void OnCreatWindow() override;
  void OnToggleChange() const;

  Ref<Node> closeBtn;
  Ref<Label> titleLabels;
  std::vector<Ref<Label>> norLabels;
  std::vector<Ref<Label>> selectLabels;
  std::vector<Ref<Toggle>> toggles;
};

}  // namespace seafront
