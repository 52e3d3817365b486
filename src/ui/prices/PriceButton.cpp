#include "ui/prices/PriceButton.h"

#include <fmt/core.h>

#include "core/numbers/BigNumber.h"
#include "platform/widgets/Label.h"
#include "ui/prices/WidgetLooks.h"

namespace seafront {
namespace {

std::string_view PriceHex(bool possible) { return possible ? "753A0B" : "2E2E2E"; }

}  // namespace

PriceText::PriceText(const BigNumber& cash) : text(cash.ToString()) {}

void PriceButton::Show(Sprite& button, Label& label, const PriceText& price, bool possible) {
  SetBtnState(button, possible);
  ShowPrice(label, price, possible);
}

void PriceButton::ShowPrice(Label& label, const PriceText& price, bool possible) {
  label.SetText(fmt::format("[{}]{}", PriceHex(possible), price.text));
}

Color PriceButton::PriceColor(bool possible) { return GetColorByStr(fmt::format("#{}", PriceHex(possible))); }

}  // namespace seafront
