/*
 * Lowers the pieces of a window's top bar when the screen has a notch; Bind fills optional
 * references, which AdjustScreen checks before it uses them.
 */
#include "ui/adaptation/TopCommonView.h"

#include "platform/templates/Fields.h"
#include "ui/adaptation/AdjustIphoneXUtils.h"

namespace seafront {

void TopCommonView::AdjustScreen(WindowID id) {
  if (!AdjustIphoneXUtils::IsIphoneXScreen() || id == WindowID::MainView) return;
  const auto shift = [](const Ref<Node>& piece, float y) {
    // The offset is added to the present position, so a second call moves the piece again: 300
    // becomes 248, then 196.
    if (piece) piece->SetPosition(piece->Position() + Vec2(0, y));
  };
  // An active second title wins over the first, and then the currency piece is the one that moves.
  if (titleGo2 && titleGo2->ActiveInHierarchy()) {
    shift(commonCurrencyGo, IPhoneXScreenYForTitle_2);
  } else if (titleGo1 && titleGo1->ActiveInHierarchy()) {
    for (const auto& piece : {commonCashGo, commonGlodBrickGo, titleGo1, closeGo})
      shift(piece, IPhoneXScreenYForTitle_1);
  }
}

void TopCommonView::Bind(Fields& fields) {
  fields.Optional("_CommonCurrencyGo", commonCurrencyGo);
  fields.Optional("_CommonCashGo", commonCashGo);
  fields.Optional("_CommonGlodBrickGo", commonGlodBrickGo);
  fields.Optional("_TitleGo1", titleGo1);
  fields.Optional("_TitleGo2", titleGo2);
  fields.Optional("_CloseGo", closeGo);
}

}  // namespace seafront
