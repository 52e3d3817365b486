/*
 * Paints one album card from a toy's record and its config row. The state that ToyManager reports
 * picks the owned half, with level, progress bar and new mark, or the greyed half, where a lock
 * and a building name appear only for NoActive_NoBuilded.
 */
#include "features/toys/album/ToyNewCellItem.h"

#include "config/CsvReaderManager.h"
#include "config/progression/ToyConfigModel.h"
#include "core/base/InstanceManager.h"
#include "features/toys/ToyManager.h"
#include "features/toys/ToyTypes.h"
#include "features/toys/looks/ToyBuildingCellViewHelp.h"
#include "platform/base/Format.h"
#include "platform/templates/Fields.h"
#include "ui/localization/SetUILocalize.h"

namespace seafront {

void ToyNewCellItem::Bind(Fields& fields) {
  fields.Required("_EnableGo", enableGo);
  fields.Required("_DisableGo", disableGo);
  fields.Required("_ToyRedDot", toyRedDot);
  fields.Required("_LockIconGo", lockIconGo);
  fields.Required("_SelectSprite", selectSprite);
  fields.Required("_BGUISprite", bgSprite);
  fields.Required("_IconUISprite", iconSprite);
  fields.Required("_LevelUILabel", levelLabel);
  fields.Required("_LockBottomInfoUILabel", lockBottomInfoLabel);
  fields.Required("_ToyNameLabel", toyNameLabel);
  bar.Bind(fields, "_ProgressSprite");
}

void ToyNewCellItem::UpdateItem(const BaseToySaveModel& toy, int index, int selectedIndex) {
  const ToyConfigModel& row = toy.Row();
  const ChoiceToyState state = InstanceManager::ToyManager().GetStateByToyConfigModel(row);
  const bool owned = state == ChoiceToyState::Active;
  SetUILocalize(toyNameLabel, row.ToyBuffName);
  enableGo->SetActive(owned);
  disableGo->SetActive(!owned);
  bgSprite->SetSpriteName(ToyBuildingCellViewHelp::GetBgUISpriteByRatity(row.ToyRarityType));
  iconSprite->SetSpriteName(row.Toy_resource);
  iconSprite->SetGray(!owned);
  // With a selectedIndex of 2, the card at index 2 gets its selection sprite and a card at any
  // other index loses it, so a repaint also corrects a stale selection.
  SetSelected(index == selectedIndex);

  if (owned) {
    levelLabel->SetText(Format("{0}", toy.CurrentLevel));
    bar.Show(toy);
    UpdateNewTagShow(toy);
    return;
  }
  const bool locked = state == ChoiceToyState::NoActive_NoBuilded;
  lockIconGo->SetActive(locked);
  // Without the lock there is no building to name, so the label is left with its old text.
  if (!locked) return;
  const auto building = static_cast<BuildingType>(row.ToyBuffBuilding);
  SetUILocalize(lockBottomInfoLabel, CsvReaderManager::Instance().BuildingConfigDic().at(building).BuildingName);
}

// Separate from UpdateItem so that a click can refresh the mark alone once ToyManager has changed.
void ToyNewCellItem::UpdateNewTagShow(const BaseToySaveModel& toy) {
  toyRedDot->SetActive(InstanceManager::ToyManager().IsShowToyRedNode(toy.ToyId));
}

}  // namespace seafront
