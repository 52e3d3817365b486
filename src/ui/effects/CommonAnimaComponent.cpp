/*
 * Plays a reward in two stages, started by a message: the icon grows and fades in, pauses, then
 * flies to the container while it shrinks. The end of one tween starts the next stage, and the end
 * of the flight hides the box object.
 */
#include "ui/effects/CommonAnimaComponent.h"

#include "platform/animation/Tween.h"

namespace seafront {
namespace {

constexpr float kBoxPopSeconds = 0.2F;
constexpr float kBoxPauseSeconds = 0.1F;
constexpr float kBoxFlightSeconds = 0.4F;
constexpr float kBoxLandedScale = 0.4F;

}  // namespace

void CommonAnimaComponent::Bind(Fields& fields) {
  fields.Required("_BoxAnimaGo", boxAnimaGo);
  fields.Required("_BoxAnimaIcon", boxAnimaIcon);
}

void CommonAnimaComponent::HandleMessage(const MessageBody& body) {
  boxAnimaGo->SetActive(true);
  boxAnimaIcon->SetSpriteName(body.Get<std::string>(0));
  const Node& icon = boxAnimaIcon->Object();
  icon.Get<TweenScale>().Run(Vec2(0), Vec2(1), kBoxPopSeconds);
  auto& fade = icon.Get<TweenAlpha>();
  // Scale and fade take equally long, so the fade alone carries the chain on.
  fade.SetOnFinished([this] { Delay(kBoxPauseSeconds, [this] { FlyIntoBox(); }); });
  fade.Run(0, 1, kBoxPopSeconds);
}

void CommonAnimaComponent::FlyIntoBox() {
  const Node& icon = boxAnimaIcon->Object();
  auto& flight = icon.Get<TweenPosition>();
  flight.SetOnFinished([this] {
    boxAnimaGo->SetActive(false);
    // The next flight starts from the icon's current position, so without this it would start
    // inside the container.
    boxAnimaIcon->Object().SetPosition({});
  });
  flight.Run(icon.Position(), boxAnimaGo->At("Container").Position(), kBoxFlightSeconds);
  icon.Get<TweenScale>().Run(Vec2(1), Vec2(kBoxLandedScale), kBoxFlightSeconds);
}

}  // namespace seafront
