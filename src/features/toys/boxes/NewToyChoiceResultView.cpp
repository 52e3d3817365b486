/*
 * Passes the drawn copies and the box type from the window's context to the drop view, which plays
 * the reveal; without a context nothing starts.
 */
#include "features/toys/boxes/NewToyChoiceResultView.h"

#include "features/toys/ToyWindowContexts.h"
#include "platform/templates/Fields.h"

namespace seafront {

void NewToyChoiceResultView::Bind(Fields& fields) { fields.Required("_NewToyChoiceDropView", dropView); }

void NewToyChoiceResultView::OnShowWindow(const WindowContext& context) {
  if (context == nullptr) return;
  const auto& box = ContextAs<NewToyChoiceResultComtextData>(context);
  dropView->StartAnimation(box.ToyRewardDic, box.chestBoxType);
}

}  // namespace seafront
