/*
 * Drives the car along two fixed paths, one leg at a time. Speed comes from the length of a path's
 * first leg and a set time, and the base class turns it into tween durations. `isAnimationDoing`
 * goes up when a drive starts and comes down through `Arriving`. `InitCarState` must precede the
 * legs of the second path, since it sets their speed.
 */
#include "screens/tutorial/map/CarGuideComponent.h"

#include <array>
#include <utility>

#include "platform/scene/Scene.h"

namespace seafront::inline Guide {
namespace {

constexpr std::array<Vec2, 3> Step_1_Path{{{309, 467}, {2582, 1529}, {2166, 1742}}};
constexpr std::array<Vec2, 5> Step_2_Path{{{903, 746}, {1607, 1079}, {2073, 1290}, {2548, 1532}, {2166, 1742}}};
constexpr Vec2 kCarFacingRight{0.8F, 0.8F};
constexpr Vec2 kCarFacingLeft{-0.8F, 0.8F};
constexpr float kApproachSeconds = 2;
constexpr float kTollSeconds = 1;

}  // namespace

CarGuideComponent& CarGuideComponent::Find() { return Scene::At("GuideCarContent").Get<CarGuideComponent>(); }

void CarGuideComponent::Bind(Fields& fields) {
  GuidePuppet::Bind(fields);
  fields.Optional("Duration_For_1", durationFor1);
}

void CarGuideComponent::StartGuideAnimationForStep_1(Action done) {
  if (std::exchange(isAnimationDoing, true)) return;
  // By default about 2509 units in 5 s give a speed near 502, so the second leg, about 467 units,
  // takes some 0.93 s. `durationFor1` must not be zero.
  speed = Distance(Step_1_Path[0], Step_1_Path[1]) / durationFor1;
  // Only the last leg is wrapped in `Arriving`, so the flag stays up through the corner.
  MoveToCorner(Step_1_Path[0], Step_1_Path[1], [this, done = std::move(done)] {
    contentGo->SetScale(kCarFacingLeft);
    MoveLeg(Step_1_Path[1], Step_1_Path[2], Arriving(done));
  });
}

void CarGuideComponent::InitCarState(int leg) {
  ShowPicture(true);
  auto& picture = contentGo->Get<Sprite>();
  picture.SetSpriteName("car_come_9");
  picture.MakePixelPerfect();
  speed = Distance(Step_2_Path[0], Step_2_Path[1]) / kApproachSeconds;
  contentGo->SetScale(kCarFacingRight);
  // Leg 2 starts at index 1. Leg 1 needs no placing, as its tween starts from the first point.
  if (leg > 1) contentGo->SetPosition(Step_2_Path.at(leg - 1));
}

void CarGuideComponent::StartGuideAnimationForStep_2_3(Action done) {
  DriveLeg(2, [this, done = std::move(done)] {
    contentGo->SetScale(kCarFacingLeft);
    done();
  });
}

void CarGuideComponent::StartGuideAnimationForStep_2_5(Action done) const {
  progressContent->StartProgress(kTollSeconds, std::move(done));
}

void CarGuideComponent::DriveLeg(size_t from, Action done) {
  // The `done` of a dropped request never runs.
  if (std::exchange(isAnimationDoing, true)) return;
  MoveLeg(Step_2_Path.at(from), Step_2_Path.at(from + 1), Arriving(std::move(done)));
}

CarGuideComponent::Action CarGuideComponent::Arriving(Action done) {
  return [this, done = std::move(done)] {
    // Cleared first, or a drive begun inside `done` would be dropped.
    isAnimationDoing = false;
    done();
  };
}

}  // namespace seafront::inline Guide
