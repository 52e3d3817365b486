/*
 * Dresses the machine for the kind of draw, rattles its balls and then hands control back to the
 * window. SetToyRewardView has to come first, because VIPShakeCallback calls LeaveAnimation on the
 * window stored there. The window starts the rattle itself once its opening animation has
 * finished.
 */
#include "features/toys/capsules/ToyRewardAniListenerComponent.h"

#include "features/toys/capsules/ToyRewardView.h"
#include "platform/templates/Fields.h"

namespace seafront {
namespace {

constexpr float kRattleSeconds = 1.8F;
constexpr float kEndlessShake = 1000;
constexpr float kShakeStep = 0.04F;
constexpr float kShakeAmplitude = 10;

struct MachineLook {
  const char* machine;
  const char* glass;
  Vec2 glassPosition;
  Vec2 ballsPosition;
};

// The positions of glass and balls belong to the chosen machine sprite, so change them together.
// Common gets the epic machine, Free the normal one, and any other type the legend one.
MachineLook LookOfMachine(ToyLotteryType type) {
  if (type == ToyLotteryType::Common) return {"epic_gashapon_machine", "glass_2", {9, 48}, {11, 66}};
  if (type == ToyLotteryType::Free) return {"normal_gashapon_machine", "glass_1", {9, 77}, {11, 89}};
  return {"legend_gashapon_machine", "glass_3", {21, 58}, {6, 72}};
}

}  // namespace

void ToyRewardAniListenerComponent::Bind(Fields& fields) {
  fields.Required("_VIPBallShakeSpriteArray", balls);
  fields.Required("_VipUISprite", machineSprite);
  fields.Required("_BottomUISprite", glassSprite);
  fields.Required("_BallIconGo", ballIconGo);
}

void ToyRewardAniListenerComponent::SetToyRewardView(ToyRewardView& window, ToyLotteryType type) {
  toyRewardView = window;
  const MachineLook look = LookOfMachine(type);
  machineSprite->SetSpriteName(look.machine);
  machineSprite->MakePixelPerfect();
  glassSprite->SetSpriteName(look.glass);
  glassSprite->MakePixelPerfect();
  glassSprite->Object().SetPosition(look.glassPosition);
  ballIconGo->SetPosition(look.ballsPosition);
}

void ToyRewardAniListenerComponent::StartShanke() {
  for (const auto& ball : balls)
    ball->StartShakeSprite([this] { VIPShakeCallback(); }, kEndlessShake, kShakeStep, kShakeAmplitude);
  // Ends the rattle of all balls together after 1.8 seconds. Each ball holds the same callback,
  // and a call from there would move the window on as well, so the shake value must outlast this
  // delay.
  Delay(kRattleSeconds, [this] { VIPShakeCallback(); });
}

void ToyRewardAniListenerComponent::VIPShakeCallback() {
  for (const auto& ball : balls) ball->StopShakeSprite();
  toyRewardView->LeaveAnimation();
}

}  // namespace seafront
