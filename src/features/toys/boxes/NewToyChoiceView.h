#pragma once

#include "ui/windows/WindowBase.h"

namespace seafront {

/// Offers one kind of card box.
class NewToyChoiceView final : public WindowBase {
 private:
  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;

  Ref<Node> commonGo;
  Ref<Node> rareGo;
  Ref<Node> epicGo;
  Ref<Node> legendGo;
  Ref<Node> closeGo;
};

}  // namespace seafront
