/*
 * Shows the selected toy with its figure, name, level, progress and buff sentence. SetData is the
 * way in: it ties the help button to the toy, draws everything through InitView and then hands the
 * toy's id to ToyManager. With a null toy it returns at once, and what was shown before stays.
 */
#include "features/toys/album/ToyNewTopView.h"

#include "config/progression/ToyConfigModel.h"
#include "core/base/InstanceManager.h"
#include "features/toys/ToyManager.h"
#include "features/toys/ToyTypes.h"
#include "features/toys/looks/ToyBuildingCellViewHelp.h"
#include "platform/templates/Fields.h"
#include "platform/templates/StyleColor.h"
#include "ui/prices/WidgetLooks.h"

namespace seafront {
namespace {

// A rarity without a case of its own gets the common colour, and so does a number outside the
// enum.
Color AlbumRarityColor(int rarity) {
  switch (static_cast<ToyRarityType>(rarity)) {
    case ToyRarityType::Special_Rarity: return StyleColor("albumEpic");
    case ToyRarityType::Legent_Rarity: return StyleColor("albumLegend");
    case ToyRarityType::Limit_Rarity: return StyleColor("albumLimited");
    default: return StyleColor("albumCommon");
  }
}

}  // namespace

void ToyNewTopView::Bind(Fields& fields) {
  fields.Required("_IconEffectGo", iconEffectGo);
  fields.Required("_HelpBtnGo", helpBtnGo);
  fields.Required("_RewardTypeUISprite", rewardTypeSprite);
  fields.Required("_ToyLevelInfoView", toyLevelInfoView);
  showcase.Bind(fields);
}

void ToyNewTopView::SetData(const BaseToySaveModel* toy) {
  if (toy == nullptr) return;
  // The handler keeps the pointer and reads the row only at the click, so the record must live as
  // long as the button can be tapped.
  helpBtnGo->OnClick([this, toy] { toyLevelInfoView->Open(toy->Row()); });
  InitView(*toy);
  InstanceManager::ToyManager().HandleCacheToyIdList(toy->ToyId);
}

void ToyNewTopView::InitView(const BaseToySaveModel& toy) {
  const ToyConfigModel& row = toy.Row();
  showcase.ShowFigure(row, AlbumRarityColor(row.ToyRarityType));
  ToyBuildingCellViewHelp::ShowNameAndLevel(*showcase.nameLabel, toy);
  showcase.bar.Show(toy);
  ToyBuildingCellViewHelp::ShowBuffSentence(*showcase.rewardDescLabel, toy);

  const bool owned = toy.CurrentLevel > 0;
  SetBtnState(showcase.iconSprite, owned);
  SetBtnState(showcase.bottomSprite, owned);
  iconEffectGo->SetActive(owned);
  rewardTypeSprite->SetSpriteName(ToyBuildingCellViewHelp::GetSpriteNameByBuffType(row.ToyBuffType));
  rewardTypeSprite->MakePixelPerfect();
  // A toy with a single level has no other levels to list, so the button shows from a top level of
  // 2.
  helpBtnGo->SetActive(toy.TopLevel() > 1);
}

}  // namespace seafront
