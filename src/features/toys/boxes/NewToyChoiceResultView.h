#pragma once

#include "features/toys/boxes/NewToyChoiceDropView.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// Shows what a card box brought. The copies are in the collection already, so leaving early loses nothing.
class NewToyChoiceResultView final : public WindowBase {
 private:
  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;

  Ref<NewToyChoiceDropView> dropView;
};

}  // namespace seafront
