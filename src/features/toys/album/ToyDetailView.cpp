/*
 * Fills the detail window from the record in its context and clears the toy's new mark once it has
 * been shown. The button for more toys closes the window and sends a message on which the album
 * turns to its capsule page, so the two views need no reference to each other.
 */
#include "features/toys/album/ToyDetailView.h"

#include "config/progression/ToyConfigModel.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "features/toys/ToyEffectManager.h"
#include "features/toys/ToyManager.h"
#include "features/toys/ToyTypes.h"
#include "features/toys/ToyWindowContexts.h"
#include "features/toys/looks/ToyBuildingCellViewHelp.h"
#include "platform/templates/Fields.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {

void ToyDetailView::Bind(Fields& fields) {
  fields.Required("_CloseGo", closeGo);
  fields.Required("_GlowGo", glowGo);
  fields.Required("_MoreGlodBtnGo", moreGlodBtnGo);
  fields.Required("_HelpBtnGo", helpBtnGo);
  fields.Required("_ToyLevelInfoView", toyLevelInfoView);
  showcase.Bind(fields);
}

void ToyDetailView::OnShowWindow(const WindowContext& context) {
  moreGlodBtnGo->OnClick(ClickMoreGlodGo);
  closeGo->OnClick(ClickCloseGo);
  const BaseToySaveModel* toy = ContextAs<ToyWindowContextData>(context).BaseToySaveModel;
  // The close button is wired before this check, so a window opened without a record can still be
  // closed.
  if (toy == nullptr) return;
  helpBtnGo->OnClick([this, toy] { toyLevelInfoView->Open(toy->Row()); });
  // The limited toy's buff list is indexed by effect, not by level, so a table of levels would not
  // fit it.
  helpBtnGo->SetActive(toy->ToyId != ToyEffectManager::LimitToyId);
  InitView(*toy);
  // Has no effect for a toy that is not owned, which can still be marked when it is obtained.
  InstanceManager::ToyManager().HandleCacheToyIdList(toy->ToyId);
}

void ToyDetailView::InitView(const BaseToySaveModel& toy) {
  const ToyConfigModel& row = toy.Row();
  showcase.ShowFigure(row, ToyBuildingCellViewHelp::RarityColor(row.ToyRarityType));
  ToyBuildingCellViewHelp::ShowNameAndLevel(*showcase.nameLabel, toy);
  showcase.bar.ShowTopLevel();
  ToyBuildingCellViewHelp::ShowBuffSentence(*showcase.rewardDescLabel, toy);
  moreGlodBtnGo->SetActive(row.ToyBuffMainType != static_cast<int>(ToyMainType::Limited_Toy));
  glowGo->SetActive(toy.CurrentLevel > 0);
}

void ToyDetailView::ClickMoreGlodGo() {
  ClickCloseGo();
  MessageManager::Instance().SendMessage(MessageName::OpenToyChoicePageAction);
}

void ToyDetailView::ClickCloseGo() { GameUIUtils::CloseWindow(WindowID::ToyDetailView); }

}  // namespace seafront
