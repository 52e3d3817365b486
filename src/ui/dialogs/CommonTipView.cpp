/*
 * Binds the tip's label and close button, and on each showing sets the label from the key that the
 * opener put into the context.
 */
#include "ui/dialogs/CommonTipView.h"

#include "platform/templates/Fields.h"
#include "platform/widgets/Label.h"
#include "ui/localization/SetUILocalize.h"

namespace seafront {

void CommonTipView::Bind(Fields& fields) {
  fields.Required("_TipDesc", tipDesc);
  fields.Required("_CloseBtn", closeBtn);
}

void CommonTipView::OnShowWindow(const WindowContext& context) {
  SetUILocalize(tipDesc, ContextAs<BaseWindowContextData>(context).Parameter<std::string>(0));
}

}  // namespace seafront
