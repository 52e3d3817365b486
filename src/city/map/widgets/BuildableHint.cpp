/*
 * Holds one building's type and price, and compares the price with the player's cash to choose
 * between the on and off titles. InitItem has to come first; after that CityMapComponent calls
 * UpdateStatus on visible signs when cash changes, and a tap acts on the last result.
 */
#include "city/map/widgets/BuildableHint.h"

#include "city/buildings/BuildingManager.h"
#include "core/base/InstanceManager.h"
#include "core/wallet/GameDataManager.h"
#include "core/wallet/ItemType.h"
#include "platform/templates/Fields.h"
#include "ui/sound/AudioClipType.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/GameUIUtils.h"
#include "ui/windows/WindowID.h"

namespace seafront {

void BuildableHint::InitItem(BuildingType type) {
  buildingType = type;
  unlockCost = InstanceManager::BuildingManager().GetBuildingConfig(type).UnlocBuildingCost;
  buildingCostLabel->SetText(unlockCost.ToString());
  // Comes last because it compares against the price just stored.
  UpdateStatus();
}

void BuildableHint::UpdateStatus() {
  isCanBuild = GameDataManager::Instance().CurrencyIsEnough(ItemType::Cash, unlockCost);
  titleOnSprite->SetEnabled(isCanBuild);
  tipSprite->SetEnabled(isCanBuild);
  // Exactly one of the two titles is enabled; the tip goes with the on title.
  titleOffSprite->SetEnabled(!isCanBuild);
}

void BuildableHint::Bind(Fields& fields) {
  fields.Required("_BuildBtn", buildBtn);
  fields.Required("_TitleOnSprite", titleOnSprite);
  fields.Required("_TitleOffSprite", titleOffSprite);
  fields.Required("_TipSprite", tipSprite);
  fields.Required("_BuildingCostLabel", buildingCostLabel);
}

void BuildableHint::OnComponentAwake() {
  buildBtn->OnClick([this] { OnBuildBtnClick(); });
}

void BuildableHint::OnBuildBtnClick() {
  // Uses the stored flag, so it is only as fresh as the last UpdateStatus.
  if (!isCanBuild) return GameUIUtils::ShowWindow(WindowID::CashShortageView);
  InstanceManager::BuildingManager().UnlockBuilding(buildingType);
  SoundManager::Instance().PlayOneShot(AudioClipType::Building);
  // The sign hides itself once the building is requested.
  Object().SetActive(false);
}

}  // namespace seafront
