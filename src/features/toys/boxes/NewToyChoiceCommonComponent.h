#pragma once

#include "core/base/ComponentBase.h"
#include "features/toys/ToyTypes.h"
#include "platform/widgets/Label.h"

namespace seafront {

/// One card box on offer: what it holds, and the one way in which it can be opened now.
class NewToyChoiceCommonComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentAwake() override;
  void ShowContents();
  void ShowButtons();
  // None of the three takes anything for a box that would bring nothing.
  void BtnOnClick();
  void OpenBtnOnClick();
  void VideoBtnOnClick();
  void HandleBtnClick();

  Ref<Label> topTitleLabel;
  Ref<Label> epicCardLeastLimitedLabel;
  Ref<Label> legendCardLeastLimitedLabel;
  Ref<Label> probabilityLabel;
  Ref<Label> priceLabel;
  Ref<Node> btnGo;
  Ref<Node> videoGo;
  Ref<Node> openGo;
  ChestBoxType chestBoxType{};
};

}  // namespace seafront
