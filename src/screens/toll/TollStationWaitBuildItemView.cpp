/*
 * Offers the station's next lane at its current price. The parent row and each cash change refresh
 * the price and the button, and a click builds the lane through TollStationManager.
 */
#include "screens/toll/TollStationWaitBuildItemView.h"

#include "city/toll/TollStationManager.h"
#include "core/base/InstanceManager.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/ParticleSystem.h"
#include "platform/widgets/Sprite.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"
#include "ui/prices/PriceButton.h"
#include "ui/sound/SoundManager.h"

namespace seafront {

void TollStationWaitBuildItemView::Bind(Fields& fields) {
  fields.Required("_PriceUILabel", priceUILabel);
  fields.Required("_BtnTextUILabel", btnTextUILabel);
  fields.Required("_BtnSprite", btnSprite);
  fields.Required("_BuildParticle", buildParticle);
}

void TollStationWaitBuildItemView::OnComponentInit() {
  btnSprite->Object().OnClick([this] { Build(); });
  // This text stays the same whatever the cash or the lane, so it is set once here, while
  // UpdateItem handles the price.
  SetUILocalize(btnTextUILabel, UILocalizeKey::TollStation_Hire);
}

void TollStationWaitBuildItemView::UpdateItem() {
  const TollStationManager& station = InstanceManager::TollStationManager();
  PriceButton::Show(*btnSprite, *priceUILabel, station.PriceForBuildNewPoint(), station.IsEnableCreateNewPoint());
}

void TollStationWaitBuildItemView::Build() {
  SoundManager::Instance().PlayOneShot(AudioClipType::Upgrade_Success);
  InstanceManager::TollStationManager().CrateNewPoint();
  // By now the message about the new lane may already have switched the row to its built face, so
  // nothing after the purchase should rely on this face being visible.
  buildParticle->Play();
}

}  // namespace seafront
