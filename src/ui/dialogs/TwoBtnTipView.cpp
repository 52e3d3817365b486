/*
 * Shows a localized question and remembers the goods id for GoodId(). Here both buttons do the
 * same: they close the window.
 */
#include "ui/dialogs/TwoBtnTipView.h"

#include "platform/localization/Localization.h"
#include "platform/localization/UILocalize.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Label.h"

namespace seafront {

void TwoBtnTipView::Bind(Fields& fields) {
  fields.Required("_TipDesc", tipDesc);
  fields.Required("_CloseBtn", closeBtn);
  fields.Required("_ConfirmBtn", confirmBtn);
}

void TwoBtnTipView::OnCreatWindow() {
  closeBtn->OnClick(Closer());
  confirmBtn->OnClick(Closer());
}

void TwoBtnTipView::OnShowWindow(const WindowContext& context) {
  const auto& data = ContextAs<BaseWindowContextData>(context);
  goodId = data.Parameter<int>(1);
  // "#" is replaced after the lookup, so the marks in the translated text become commas and the
  // key stays untouched.
  tipDesc->SetText(WithCommas(Localization::Get(data.Parameter<std::string>(0))));
}

}  // namespace seafront
