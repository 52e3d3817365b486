/*
 * Shows on the map what TollStationManager does: lamps follow the number of built lanes, and each
 * reward message can set off coins and a sound. The traffic noise depends on the camera message
 * instead. The lamps are read from the manager, while two flags kept here stop sounds and effects
 * from piling up.
 */
#include "city/toll/TollStationComponent.h"

#include "city/toll/TollStationManager.h"
#include "core/base/InstanceManager.h"
#include "platform/templates/Fields.h"
#include "ui/sound/AudioClipType.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

constexpr float kSecondsBetweenCoinEffects = 1;

}  // namespace

void TollStationComponent::Bind(Fields& fields) {
  fields.Required("ONUIspriteArray", onLamps);
  fields.Required("OFFUIspriteArray", offLamps);
  fields.Required("ParticleSystem", coins);
}

std::vector<MessageName> TollStationComponent::AddMessage() {
  using enum MessageName;
  return {CreateTollStationPointAction, CameraMoveToTollStation, TollStationRewardAnimation};
}

void TollStationComponent::HandleMessage(const MessageBody& body) {
  if (body.name == MessageName::CreateTollStationPointAction) ShowLamps();
  if (body.name == MessageName::CameraMoveToTollStation) SetSounding(body.Get<bool>(0));
  if (body.name == MessageName::TollStationRewardAnimation) ShowPayment();
}

void TollStationComponent::ShowLamps() {
  const auto lanes = static_cast<size_t>(InstanceManager::TollStationManager().BuiltPointNum());
  // With 5 lamps and 2 lanes, lamps 0 and 1 are on and 2 to 4 are off. Each lane needs a sprite in
  // both lists, as at() throws if the off lamps are fewer.
  for (size_t lane = 0; lane < onLamps.size(); ++lane) {
    onLamps[lane]->Object().SetActive(lane < lanes);
    offLamps.at(lane)->Object().SetActive(lane >= lanes);
  }
}

void TollStationComponent::SetSounding(bool sounding) {
  // Stores the new value and compares it with the old one, so a repeated message neither starts
  // the noise twice nor stops it twice.
  if (std::exchange(isSounding, sounding) == sounding) return;
  if (!sounding) return SoundManager::Instance().StopRepeatShot(RepeatAudioSourceType::TollStation);
  SoundManager::Instance().StartRepeatShot(AudioClipType::Trafficjam, RepeatAudioSourceType::TollStation, 1);
}

void TollStationComponent::ShowPayment() {
  // Payments that come while the flag is down get no coins and no sound; the money itself is
  // handled by the manager. The flag goes up again a second after the last effect shown.
  if (!std::exchange(isEnabelPlayParticleSystem, false)) return;
  SoundManager::Instance().PlayOneShot(AudioClipType::Collect);
  coins->Play();
  Delay(kSecondsBetweenCoinEffects, [this] { isEnabelPlayParticleSystem = true; });
}

}  // namespace seafront
