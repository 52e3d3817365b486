#include "city/map/widgets/BuildingUpgradeTip.h"


//INC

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
  for (size_t index = 0; index < buildingTipsSprite.size(); ++index) {
    const BuildingType type = Blocks::AttractionAt(index);
    const bool isOn = isOpen && buildings.BuildingIsUnlock(type) && buildings.BuildingIsCanUpgrade(type);
    Sprite& arrow = *buildingTipsSprite[index];
    arrow.SetEnabled(isOn);
    buildingTipsBgSprite.at(index)->SetEnabled(isOn);
    if (isOn) arrow.SetSpriteName(buildings.IsCanUpgradeBigLevel(type) ? "upgarde_tip_broke" : "upgarde_tip_nor");
  }
}

}  // namespace seafront
