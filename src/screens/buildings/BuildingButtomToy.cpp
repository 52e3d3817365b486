/*
 * Fills one slot per toy effect of a building: a background by rarity, an icon and a percentage.
 */
#include "screens/buildings/BuildingButtomToy.h"

#include "core/base/InstanceManager.h"
#include "features/toys/ToyEffectManager.h"
#include "platform/base/Format.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {
namespace {

std::string_view ToySlotBackground(const ToyEffectForBuildingDetail& toy) {
  // Tested first, so the rarity is read only for a toy in effect.
  if (!toy.IsEffect) return "toy_default_icon";
  switch (toy.ToyConfigModel->ToyRarityType) {
    case 2: return "special_toy_icon_bg";
    case 3: return "legent_toy_icon_bg";
    default: return "common_toy_icon_bg";
  }
}

}  // namespace

void BuildingButtomToy::Bind(Fields& fields) {
  fields.Required("_ToyBgIconArrayUISprite", toyBgIconArrayUISprite);
  fields.Required("_ToyIconArrayUISprite", toyIconArrayUISprite);
  fields.Required("_ValueUILabel", valueUILabel);
}

void BuildingButtomToy::SetData(BuildingType type) {
  for (const auto& [buffType, toy] : InstanceManager::ToyEffectManager().GetToyEffectForBuildingDetail(IdOf(type))) {
    // Buff type 1 lands in slot 0; `at` throws for a type without a slot.
    const int slot = buffType - 1;
    Sprite& icon = *toyIconArrayUISprite.at(slot);
    toyBgIconArrayUISprite.at(slot)->SetSpriteName(ToySlotBackground(toy));
    // Without an effect the icon is hidden and its picture left as it was, while the background
    // and "0%" still show.
    icon.Object().SetActive(toy.IsEffect);
    if (toy.IsEffect) icon.SetSpriteName(toy.ToyConfigModel->Toy_resource);
    valueUILabel.at(slot)->SetText(Format("{0}%", toy.IsEffect ? ToyEffectManager::ValueOf(*toy.BaseToySaveModel) : 0));
  }
}

}  // namespace seafront
