/*
 * Shows the text of a toast context and schedules the window's own closing, as it has no button.
 */
#include "ui/dialogs/ToastView.h"

#include "platform/localization/UILocalize.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Label.h"

namespace seafront {

void ToastView::Bind(Fields& fields) { fields.Required("_ToastLabel", toastLabel); }

void ToastView::OnShowWindow(const WindowContext& context) {
  constexpr float kToastSeconds = 2;
  const auto* model = dynamic_cast<const ToastWindowDataModel*>(context.get());
  if (model != nullptr) toastLabel->SetText(WithCommas(model->ToastString));
  // Opened without a toast context, it closes with no delay instead of standing there for two
  // seconds.
  Delay(model != nullptr ? kToastSeconds : 0, Closer());
}

}  // namespace seafront
