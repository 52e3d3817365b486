/*
 * Shows the node that matches the box type in the context, hides the other three and lets the
 * close node shut the window.
 */
#include "features/toys/boxes/NewToyChoiceView.h"

#include "features/toys/ToyWindowContexts.h"
#include "platform/templates/Fields.h"

namespace seafront {

void NewToyChoiceView::Bind(Fields& fields) {
  fields.Required("_CommonGo", commonGo);
  fields.Required("_RareGo", rareGo);
  fields.Required("_EpicGo", epicGo);
  fields.Required("_LegendGo", legendGo);
  fields.Required("_CloseGo", closeGo);
}

void NewToyChoiceView::OnShowWindow(const WindowContext& context) {
  const NewToyChoiceType type = ContextAs<NewToyChoiceContext>(context).NewToyChoiceType;
  // All four nodes are set, whichever state they were in; a type outside these four leaves all of
  // them hidden.
  commonGo->SetActive(type == NewToyChoiceType::Common);
  rareGo->SetActive(type == NewToyChoiceType::Rare);
  epicGo->SetActive(type == NewToyChoiceType::Epic);
  legendGo->SetActive(type == NewToyChoiceType::Legend);
  closeGo->OnClick(Closer());
}

}  // namespace seafront
