/*
 * Fills one row of a toy's level table with the level, the buff's icon and the buff's value at
 * that level. The texts and the sprite name come from the same helper as in the detail window, so
 * both show a buff alike.
 */
#include "features/toys/album/ToyLevelInfoItem.h"

#include "config/CsvReaderManager.h"
#include "config/progression/ToyConfigModel.h"
#include "features/toys/looks/ToyBuildingCellViewHelp.h"
#include "platform/templates/Fields.h"
#include "ui/localization/SetUILocalize.h"

namespace seafront {
namespace {

constexpr float kLevelRowIconScale = 0.6F;

}  // namespace

void ToyLevelInfoItem::Bind(Fields& fields) {
  fields.Required("_LevelLabel", levelLabel);
  fields.Required("_ValueLabel", valueLabel);
  fields.Required("_IconSprite", iconSprite);
}

void ToyLevelInfoItem::InitItem(int level, int toyId) {
  // Throws for a toy id that is not in the table.
  const ToyConfigModel& row = CsvReaderManager::Instance().ToyConfigDic().at(toyId);
  SetUILocalize(levelLabel, "Assets/Resources/Window/ToyCellItemView_0", level);
  iconSprite->SetSpriteName(ToyBuildingCellViewHelp::GetSpriteNameByBuffType(row.ToyBuffType));
  iconSprite->MakePixelPerfect();
  iconSprite->Object().SetScale(Vec2(kLevelRowIconScale));
  // Levels start at 1, so level 1 reads entry 0, and level 0 or one past the list throws.
  valueLabel->SetText(ToyBuildingCellViewHelp::BuffText(toyId, row.ToyBuffNum.at(level - 1),
                                                        ToyBuildingCellViewHelp::TimeUnits::Short));
}

}  // namespace seafront
