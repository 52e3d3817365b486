#include "ui/prices/PriceButton.h"

#include <fmt/core.h>

#include "core/numbers/BigNumber.h"
#include "platform/templates/StyleColor.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/prices/WidgetLooks.h"

namespace seafront {
namespace {

// Common/Price: the currency's icon beside the price's label.
constexpr std::string_view kPriceNode = "Cost";

std::string_view PriceInk(bool possible) { return possible ? "inkBrown" : "inkGrey"; }

}  // namespace

PriceText::PriceText(const BigNumber& cash) : text(cash.ToString()) {}

void PriceButton::Show(Sprite& button, Label& label, const PriceText& price, bool possible) {
  SetBtnState(button, possible);
  ShowPrice(label, price, possible);
}

void PriceButton::ShowPrice(Label& label, const PriceText& price, bool possible) {
  label.SetText(fmt::format("[{}]{}", StyleColorMark(PriceInk(possible)), price.text));
  // A button that stays yellow and touchable still says at a glance that the money is short: its coin goes grey.
  Node* cost = label.Object().Parent();
  Node* icon = cost != nullptr && cost->Name() == kPriceNode ? cost->Find("Icon") : nullptr;
  if (auto* coin = icon != nullptr ? icon->TryGet<Sprite>() : nullptr) possible ? coin->SetNormal() : coin->SetGray();
}

Color PriceButton::PriceColor(bool possible) { return StyleColor(PriceInk(possible)); }

}  // namespace seafront
