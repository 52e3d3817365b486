#include "screens/manager/ManagerView.h"

#include "platform/templates/Fields.h"
#include "ui/localization/SetUILocalize.h"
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
  ShowPanel(static_cast<size_t>(ContextAs<ManagerWindowContextData>(context).ManagerPanelType));
}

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
  const size_t title = std::min(panel, static_cast<size_t>(ManagerPanelType::Stats));
  SetUILocalize(titleLabel, "Assets/Resources/Window/ManagerView_" + std::to_string(title));
}

}  // namespace seafront
