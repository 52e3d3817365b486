#pragma once

#include "core/numbers/BigNumber.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

class Label;

/// Answers a purchase that the cash does not cover: it offers two minutes of the city's income, or the VIP campaign.
class CashShortageView final : public WindowBase {
 private:
  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;

  void GrantBonus() const;

  Ref<Label> titleTxt;
  Ref<Label> hintTxt1;
  Ref<Label> hintTxt2;
  Ref<Label> cashNumTxt;
  Ref<Node> videoBtn;
  Ref<Node> goToDoubleBtn;
  Ref<Node> closeBtn;
  BigNumber bonusCash;  ///< Fixed when the window opens, so the player gets what it shows.
};

}  // namespace seafront
