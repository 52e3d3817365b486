/*
 * Fills one row of the statistics list from the building manager. StatisticsComponent creates the
 * row and calls UpdateItem, having already worked out which building earns least and which most,
 * since a row knows only its own.
 */
#include "screens/manager/StatisticsItem.h"

#include "city/buildings/BuildingManager.h"
#include "core/time/TimeUtils.h"
#include "platform/base/Format.h"
#include "platform/base/Numeric.h"
#include "platform/templates/Fields.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"

namespace seafront {

void StatisticsItem::Bind(Fields& fields) {
  fields.Required("_BuildingLevel", buildingLevel);
  fields.Required("_BuildingName", buildingName);
  fields.Required("_BuildingChangeName", buildingChangeName);
  fields.Required("_BuildingPrice", buildingPrice);
  fields.Required("_BuildingIconme", buildingIconme);
  fields.Required("_BuildingSeats", buildingSeats);
  fields.Required("_BuildingIcon", buildingIcon);
  fields.Required("_LeastProfitableGo", leastProfitableGo);
  fields.Required("_BestProfitableGo", bestProfitableGo);
}

void StatisticsItem::UpdateItem(const BuildingManager& buildings, BuildingType type, bool isLeast, bool isBest) {
  buildingLevel->SetText(FormatValue(buildings.GetBuildingData(type).Level));
  SetUILocalize(buildingName, buildings.GetBuildingConfig(type).BuildingName);
  buildingPrice->SetText(buildings.GetBuildingPrice(type, true).ToString());
  SetUILocalize(buildingIconme, UILocalizeKey::INCOME_INFO,
                buildings.GetBuildingIncome(type, TimeUtils::Minute_To_Second));
  // Capacity goes through the same INCOME_INFO text as the income above, not out as a bare number.
  SetUILocalize(buildingSeats, UILocalizeKey::INCOME_INFO, Truncate(buildings.GetCapacity(type)));
  leastProfitableGo->SetActive(isLeast);
  bestProfitableGo->SetActive(isBest);

  const auto* stage = buildings.GetBuildingChangeConfig(type, 1);
  // Without a stage the row keeps its other figures, and the change name and icon stay as the
  // template has them.
  if (stage == nullptr) return;
  SetUILocalize(buildingChangeName, stage->ChangeTitle);
  // Counts buildings from Restaurant, which gets 1, and the next id gets 2. Restaurant with an
  // AttributionLevel of 2 thus uses the sprite Build_1_2.
  const int number = IdOf(type) - IdOf(BuildingType::Restaurant) + 1;
  buildingIcon->SetSpriteName(Format("Build_{0}_{1}", number, stage->AttributionLevel));
}

}  // namespace seafront
