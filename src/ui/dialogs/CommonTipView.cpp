#include "ui/dialogs/CommonTipView.h"

#include "platform/localization/UILocalize.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Label.h"

namespace seafront {

void CommonTipView::Bind(Fields& fields) {
  fields.Required("_TipDesc", tipDesc);
  fields.Required("_CloseBtn", closeBtn);
}

void CommonTipView::OnShowWindow(const WindowContext& context) {
  tipDesc->Object().GetOrAdd<UILocalize>().SetKey(ContextAs<BaseWindowContextData>(context).Parameter<std::string>(0));
}

}  // namespace seafront
