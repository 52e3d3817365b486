#include "ui/prices/PriceButton.h"

#include <fmt/core.h>

#include "core/numbers/BigNumber.h"
#include "platform/templates/StyleColor.h"
#include "platform/widgets/Label.h"
#include "ui/prices/WidgetLooks.h"

namespace seafront {
namespace {

std::string_view PriceInk(bool possible) { return possible ? "inkBrown" : "inkGrey"; }

}  // namespace

PriceText::PriceText(const BigNumber& cash) : text(cash.ToString()) {}

void PriceButton::Show(Sprite& button, Label& label, const PriceText& price, bool possible) {
  SetBtnState(button, possible);
  ShowPrice(label, price, possible);
}

void PriceButton::ShowPrice(Label& label, const PriceText& price, bool possible) {
  label.SetText(fmt::format("[{}]{}", StyleColorMark(PriceInk(possible)), price.text));
}

Color PriceButton::PriceColor(bool possible) { return StyleColor(PriceInk(possible)); }

}  // namespace seafront
