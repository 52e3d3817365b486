#pragma once

#include "ui/windows/WindowBase.h"

namespace seafront {

class Label;

/// A tip with two buttons, both of which close it. Slot 0 of its context is the text's key, as a `std::string`, and
/// slot 1 the id of the goods that it is about.
class TwoBtnTipView final : public WindowBase {
 public:
  int GoodId() const { return goodId; }

 private:
  void Bind(Fields& fields) override;
  void OnCreatWindow() override;
  void OnShowWindow(const WindowContext& context) override;

  Ref<Label> tipDesc;
  Ref<Node> closeBtn;
  Ref<Node> confirmBtn;
  int goodId = 0;
};

}  // namespace seafront
