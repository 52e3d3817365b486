/*
 * Runs the manager window's tabs. Opening it and pressing a tab both end in ShowPanel, which shows
 * one panel, marks its button and sets the title.
 */
#include "screens/manager/ManagerView.h"

#include <array>

#include "platform/templates/Fields.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/ManagerWindowContextData.h"

namespace seafront {

void ManagerView::Bind(Fields& fields) {
  fields.Required("_TitleLabel", titleLabel);
  fields.Required("_CloseBtn", closeBtn);
  fields.Required("_FunctionGos", functionGos);
  fields.Required("_ToggleBtns", toggleBtns);
  fields.Required("_TaskHitView", taskHitView);
}

void ManagerView::OnShowWindow(const WindowContext& context) {
  closeBtn->OnClick([this] {
    taskHitView->PackUp();
    GameUIUtils::CloseWindow(WindowID::ManagerView);
  });
  for (size_t i = 0; i < TabCount(); ++i) toggleBtns[i]->btn->OnClick([this, i] { OnToggleBtnClick(i); });
  // The enum value serves directly as the panel index, so its order must match the template's
  // panels and kTitles. The window must be opened with a ManagerWindowContextData.
  ShowPanel(static_cast<size_t>(ContextAs<ManagerWindowContextData>(context).ManagerPanelType));
}

// The sound belongs to the press alone; opening the window calls ShowPanel directly and stays
// silent.
void ManagerView::OnToggleBtnClick(size_t panel) {
  SoundManager::Instance().PlayOneShot(AudioClipType::Toggle_Switch);
  ShowPanel(panel);
}

void ManagerView::ShowPanel(size_t panel) {
  for (size_t i = 0; i < TabCount(); ++i) {
    functionGos[i]->SetActive(i == panel);
    toggleBtns[i]->nor->SetActive(i != panel);
    toggleBtns[i]->mark->SetActive(i == panel);
  }
  UpdateTitleDesc(panel);
}

void ManagerView::UpdateTitleDesc(size_t panel) {
  constexpr std::array kTitles{UILocalizeKey::ManagerView_0, UILocalizeKey::ManagerView_1,
                               UILocalizeKey::ManagerView_2};
  // An index past the end falls back to the last title: 5 becomes 2.
  SetUILocalize(titleLabel, kTitles[std::min(panel, kTitles.size() - 1)]);
}

}  // namespace seafront
