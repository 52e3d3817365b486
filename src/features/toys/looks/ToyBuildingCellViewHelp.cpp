/*
 * Translates a toy's rarity, buff type, id and level into sprite names, colours and texts, so that
 * every window using it shows a toy alike. The three rarity lookups read one shared table,
 * LookOfRarity. BuffText adds the unit to a value, and ShowBuffSentence builds its sentence on
 * that for toys that are not limited ones. No state is kept; the two Show functions write only to
 * the label they are given.
 */
#include "features/toys/looks/ToyBuildingCellViewHelp.h"

#include "features/toys/ToyEffectManager.h"
#include "features/toys/ToyTypes.h"
#include "platform/base/Format.h"
#include "platform/localization/Localization.h"
#include "platform/templates/StyleColor.h"
#include "platform/widgets/Label.h"
#include "ui/localization/SetUILocalize.h"

namespace seafront {
namespace {

struct RarityLook {
  const char* card;
  const char* plinth;
  const char* color;  ///< Its name in the style sheet.
};

RarityLook LookOfRarity(int rarity) {
  switch (static_cast<ToyRarityType>(rarity)) {
    case ToyRarityType::Common_Rarity: return {"Common_card", "common_bottom_icon", "rarityCommon"};
    case ToyRarityType::Special_Rarity: return {"Epic_card", "epic_bottom_icon", "rarityEpic"};
    case ToyRarityType::Legent_Rarity: return {"Legend_card", "legend_bottom_icon", "rarityLegend"};
    case ToyRarityType::Limit_Rarity: return {"Qualified_card", "limit_bottom_icon", "rarityLimited"};
  }
  // Reached by a number outside the enum, since rarities arrive as plain integers. The toy then
  // looks common but has no card background.
  return {"", "common_bottom_icon", "rarityCommon"};
}

}  // namespace

std::string ToyBuildingCellViewHelp::GetBgUISpriteByRatity(int rarity) { return LookOfRarity(rarity).card; }

std::string ToyBuildingCellViewHelp::GetBottomIconResourceName(int rarity) { return LookOfRarity(rarity).plinth; }

Color ToyBuildingCellViewHelp::RarityColor(int rarity) { return StyleColor(LookOfRarity(rarity).color); }

std::string ToyBuildingCellViewHelp::GetSpriteNameByBuffType(int buffType) {
  // Several buff types share a picture, and a type not listed, such as 1 or 6, falls to the
  // default.
  switch (buffType) {
    case 2:
    case 4:
    case 5:
    case 7:
    case 8: return "Increase_Income";
    case 3:
    case 11:
    case 12: return "speed_icon";
    case 9:
    case 14:
    case 15: return "cooldown_icon";
    case 13: return "increase_visitors";
    default: return "reduce_Pay";
  }
}

std::string ToyBuildingCellViewHelp::BuffText(int toyId, double value, TimeUnits units) {
  const bool isShort = units == TimeUnits::Short;
  // The toy's id decides the unit, not its buff type. The value must already be in that unit,
  // since nothing is converted here.
  switch (toyId) {
    case ToyEffectManager::VideoIncreaseTotalTimeId:
      return Format(Localization::Get(isShort ? "Toys_HoursShort" : "Toys_Hours"), value);
    case ToyEffectManager::VideoIncreaseBuyTimeId:
    case ToyEffectManager::OpenDoorId:
      return Format(Localization::Get(isShort ? "Toys_MinutesShort" : "Toys_Minutes"), value);
    default: return Format("{0}%", value);
  }
}

void ToyBuildingCellViewHelp::ShowBuffSentence(Label& label, const BaseToySaveModel& toy) {
  const ToyConfigModel& row = toy.Row();
  // Tested before the level, so a limited toy shows the same two percentages whether owned or not.
  // Its row needs at least two entries in ToyBuffNum.
  if (row.ToyBuffMainType == static_cast<int>(ToyMainType::Limited_Toy)) {
    SetUILocalize(label, row.ToyBuffUpgradeDesc, Format("{0}%", row.ToyBuffNum.at(0)),
                  Format("{0}%", row.ToyBuffNum.at(1)));
  } else if (toy.CurrentLevel > 0) {
    SetUILocalize(label, row.ToyBuffUpgradeDesc, BuffText(toy.ToyId, ToyEffectManager::ValueOf(toy), TimeUnits::Long));
  } else {
    // Nothing is what a toy not yet owned gives; the player wants to know what the first copy brings.
    const std::string firstLevel = BuffText(toy.ToyId, row.ToyBuffNum.at(0), TimeUnits::Long);
    // One sentence inside another: the toy's own description is filled with the first level's
    // value, and the result becomes the argument of the outer text. That is why the inner one is
    // looked up here, while the outer one is passed as a key.
    SetUILocalize(label, "Toys_FirstLevel", Format(Localization::Get(row.ToyBuffUpgradeDesc), firstLevel));
  }
}

void ToyBuildingCellViewHelp::ShowNameAndLevel(Label& label, const BaseToySaveModel& toy) {
  // The arguments are not in reading order: the colour mark, {2}, comes before the level, {1}, and
  // [-] ends the colour, so that only a part such as "Lv.3" is tinted.
  label.SetText(Format("{0} ([{2}]Lv.{1}[-])", Localization::Get(toy.Row().ToyBuffName), toy.CurrentLevel,
                       StyleColorMark("toyLevel")));
}

}  // namespace seafront
