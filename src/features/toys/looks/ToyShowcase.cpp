/*
 * Finds the widgets that the toy windows share and fills in the figure, its plinth and its rarity.
 * The name, the buff text and the level bar are only bound here, and whoever holds the showcase
 * fills them.
 */
#include "features/toys/looks/ToyShowcase.h"

#include "features/toys/looks/ToyBuildingCellViewHelp.h"
#include "ui/localization/SetUILocalize.h"

namespace seafront {

void ToyShowcase::Bind(Fields& fields) {
  fields.Required("_NameUILabel", nameLabel);
  fields.Required("_RarityUILabel", rarityLabel);
  fields.Required("_RewardDescUILabel", rewardDescLabel);
  fields.Required("_IconUISprite", iconSprite);
  fields.Required("_BottomUISprite", bottomSprite);
  bar.Bind(fields, "_ProgressUISprite");
}

void ToyShowcase::ShowFigure(const ToyConfigModel& row, Color rarityColor) const {
  SetUILocalize(rarityLabel, row.ToyRarityDesc);
  rarityLabel->SetTint(rarityColor);
  iconSprite->SetSpriteName(row.Toy_resource);
  // Follows the sprite's name, so that it works on the new picture and not the previous one.
  iconSprite->MakePixelPerfect();
  bottomSprite->SetSpriteName(ToyBuildingCellViewHelp::GetBottomIconResourceName(row.ToyRarityType));
  bottomSprite->MakePixelPerfect();
}

}  // namespace seafront
