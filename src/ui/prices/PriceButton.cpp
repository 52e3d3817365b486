#include "ui/prices/PriceButton.h"

#include <fmt/core.h>

#include "core/numbers/BigNumber.h"
#include "platform/input/Collider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {
namespace {

std::string_view PriceHex(bool possible) { return possible ? "753A0B" : "2E2E2E"; }

}  // namespace

PriceText::PriceText(const BigNumber& cash) : text(cash.ToString()) {}

void PriceButton::Show(Sprite& button, Label& label, const PriceText& price, bool possible) {
  if (auto* collider = button.Object().TryGet<Collider>()) collider->SetEnabled(possible);
  possible ? button.SetNormal() : button.SetGray();
  ShowPrice(label, price, possible);
}

void PriceButton::ShowPrice(Label& label, const PriceText& price, bool possible) {
  label.SetText(fmt::format("[{}]{}", PriceHex(possible), price.text));
}

Color PriceButton::PriceColor(bool possible) { return Color::Parse(fmt::format("#{}", PriceHex(possible))).value(); }

}  // namespace seafront
