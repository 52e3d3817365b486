/*
 * Switches the upgrade arrows on and off by asking the managers what can be upgraded at this
 * moment. Refresh works everything out afresh and keeps no state, so it can run at any time after
 * Bind. Until the guide is complete, each arrow stays off.
 */
#include "city/map/widgets/BuildingUpgradeTip.h"

#include "city/buildings/BuildingManager.h"
#include "city/hotel/HotelManager.h"
#include "city/map/Blocks.h"
#include "city/toll/TollStationManager.h"
#include "core/base/BuildingType.h"
#include "core/base/InstanceManager.h"
#include "features/marketing/MarketingManager.h"
#include "platform/templates/Fields.h"
#include "screens/tutorial/GuideManager.h"

namespace seafront {

void BuildingUpgradeTip::Bind(Fields& fields) {
  fields.Required("_TollsSationTipGo", tollsSationTipGo);
  fields.Required("_BillboardTipGo", billboardTipGo);
  fields.Required("_HotelTipGo", hotelTipGo);
  fields.Required("_BuildingTipsSprite", buildingTipsSprite);
  fields.Required("_BuildingTipsBgSprite", buildingTipsBgSprite);
}

void BuildingUpgradeTip::Refresh() {
  const bool isOpen = InstanceManager::GuideManager().IsGuideComplete();
  tollsSationTipGo->SetActive(isOpen && InstanceManager::TollStationManager().HavePointCanUpgrade());
  billboardTipGo->SetActive(isOpen && InstanceManager::MarketingManager().IsEnableUpgradeBillboard());
  hotelTipGo->SetActive(isOpen && InstanceManager::HotelManager().IsEnableAddRoom());

  const BuildingManager& buildings = InstanceManager::BuildingManager();
  // The position in the list picks the attraction, so the sprites in the template must follow the
  // order of Blocks::AttractionAt.
  for (size_t index = 0; index < buildingTipsSprite.size(); ++index) {
    const BuildingType type = Blocks::AttractionAt(index);
    const bool isOn = isOpen && buildings.BuildingIsUnlock(type) && buildings.BuildingIsCanUpgrade(type);
    Sprite& arrow = *buildingTipsSprite[index];
    arrow.SetEnabled(isOn);
    // Each arrow needs a background at the same index; at() throws if that list is shorter.
    buildingTipsBgSprite.at(index)->SetEnabled(isOn);
    // The picture is chosen just for a visible arrow: one for a big level, another for a normal
    // upgrade.
    if (isOn) arrow.SetSpriteName(buildings.IsCanUpgradeBigLevel(type) ? "upgarde_tip_broke" : "upgarde_tip_nor");
  }
}

}  // namespace seafront
