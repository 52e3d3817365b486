/*
 * Walks a figure along a fixed path of three legs, changing its sprite and mirroring at the
 * corners, and also fills a progress bar and brings the figure back at the path's end. `Init` must
 * run before the walk, because it sets the speed; each stage then starts the next through
 * callbacks.
 */
#include "screens/tutorial/map/PersonGuideComponent.h"

#include <array>
#include <utility>

#include "platform/scene/Scene.h"

namespace seafront::inline Guide {
namespace {

constexpr std::array<Vec2, 4> Step_Path{{{2753, 1536}, {3002, 1392}, {3605, 1700}, {3423, 1837}}};
constexpr auto kBackView = "people_up_1";
constexpr auto kFrontView = "people_down_1";
constexpr Vec2 kAsDrawn{1, 1};
constexpr Vec2 kMirrored{-1, 1};
constexpr float kStreetSeconds = 2.5F;
constexpr float kComingOutSeconds = 0.1F;

}  // namespace

PersonGuideComponent& PersonGuideComponent::Find() {
  return Scene::At("GuidePersonContent").Get<PersonGuideComponent>();
}

void PersonGuideComponent::Bind(Fields& fields) {
  GuidePuppet::Bind(fields);
  fields.Required("_UISprite", uiSprite);
}

void PersonGuideComponent::Init() {
  ShowPicture(false);
  // The middle leg, about 677 units in 2.5 s, sets a speed near 271 for the whole walk. The first
  // leg then takes about 1.06 s and the last 0.84 s. With the base class's default speed of 1, the
  // first leg alone would last over four minutes.
  speed = Distance(Step_Path[1], Step_Path[2]) / kStreetSeconds;
}

void PersonGuideComponent::StartMoveToRestaurant(Action done) {
  // The stages are built from last to first, since each captures a copy of the one that follows
  // it.
  const auto upToTheDoor = [this, done = std::move(done)] {
    contentGo->SetScale(kMirrored);
    MoveLeg(Step_Path[2], Step_Path[3], done);
  };
  const auto alongTheStreet = [this, upToTheDoor] {
    ShowFront(false);
    contentGo->SetScale(kAsDrawn);
    MoveToCorner(Step_Path[1], Step_Path[2], upToTheDoor);
  };
  ShowPicture(true);
  ShowFront(true);
  contentGo->SetScale(kMirrored);
  MoveToCorner(Step_Path[0], Step_Path[1], alongTheStreet);
}

void PersonGuideComponent::StartProgressCooldown(float seconds, Action done) const {
  progressContent->StartProgress(seconds, std::move(done));
}

void PersonGuideComponent::PersonExistRestaurant(Action done) {
  contentGo->SetPosition(Step_Path.back());
  ShowFront(true);
  ShowPicture(true);
  // The figure is already visible at the door; `done` waits out this short delay.
  Delay(kComingOutSeconds, std::move(done));
}

void PersonGuideComponent::ShowFront(bool front) const {
  uiSprite->SetSpriteName(front ? kFrontView : kBackView);
  // The front view is drawn facing right, and is only ever shown on the mirrored picture.
  uiSprite->SetFlip(front ? Sprite::Flip::Horizontal : Sprite::Flip::None);
}

}  // namespace seafront::inline Guide
