#pragma once

#include "core/base/ComponentBase.h"
#include "ui/windows/WindowID.h"

namespace seafront {

/// The top bar of a window, which moves down on a screen with a notch. A bar may lack any of its pieces.
class TopCommonView final : public ComponentBase {
 public:
  static constexpr float IPhoneXScreenYForTitle_2 = -52;
  static constexpr float IPhoneXScreenYForTitle_1 = -40;

  void AdjustScreen(WindowID id);

 private:
  void Bind(Fields& fields) override;

  Ref<Node> commonCurrencyGo;
  Ref<Node> commonCashGo;
  Ref<Node> commonGlodBrickGo;
  Ref<Node> titleGo1;
  Ref<Node> titleGo2;
  Ref<Node> closeGo;
};

}  // namespace seafront
