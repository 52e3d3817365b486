/*
 * Moves a car sprite along the roads in straight legs and runs the caller's callback at the end of
 * a drive. A pooled piece first gets a journey, through Create on the way in or
 * LeavingParkingAnimation on the way out, and only then do its moves take effect. The ways into
 * and out of the car park have a corner, so those drives are two tweens with a short pause between
 * them.
 */
#include "city/traffic/CarComponent.h"

#include "city/Glide.h"
#include "city/visitors/PeopleManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "ui/effects/ProgressContent.h"
#include "ui/pools/PoolManager.h"
#include "ui/resources/ResourcesHelper.h"

namespace seafront {
namespace {

constexpr float kCarSpeed = 402.49225F;
constexpr float kCarScale = 0.8F;
constexpr float kCornerPause = 0.01F;

constexpr Vec2 kRoadOutStart{762, -402};
constexpr Vec2 kRoadOutCorner{550, -510};
constexpr Vec2 kRoadOutEnd{3820, -2030};

const CarConfigModel& CarRow(int carId) { return CsvReaderManager::Instance().CarConfigModelDic().at(carId); }

}  // namespace

void CarComponent::Bind(Fields& fields) {
  fields.Required("_TweenPosition", tweenPosition);
  fields.Required("_CarIconUISprite", carIconUISprite);
  fields.Optional("OriginPosition", originPosition);
  fields.Optional("QueueOriginPosition", booths);
  fields.Optional("EndPositionBefor_Array", exits);
  fields.Optional("DistanceVector2", slotStep);
  fields.Optional("EndPosition", endPosition);
}

void CarComponent::Create(int lane, int carId) {
  closIndex = lane;
  // A pooled piece still holds the slot of its last journey; -1 matches no slot, so the first
  // drive is not taken for one already done.
  currentIndex = -1;
  BeginJourney(CarRow(carId).CarComeResource, originPosition.at(lane));
}

void CarComponent::BeginJourney(const std::string& sprite, Vec2 start) {
  // While this is set, MoveToForwardPosition and TweenAnimation return at once and drop their
  // callback.
  isRecycle = false;
  carIconUISprite->SetSpriteName(sprite);
  carIconUISprite->MakePixelPerfect();
  // The two-leg drives end mirrored, so a reused piece has to be turned back.
  SetMirrored(false);
  Object().SetPosition(start);
}

void CarComponent::SetMirrored(bool mirrored) { Object().SetScale({mirrored ? -kCarScale : kCarScale, kCarScale}); }

Vec2 CarComponent::CalculatePosition(int slot) const {
  // Slot 0 is at the booth and the queue grows backwards: with the default numbers, slot 2 of lane
  // 0 is (-684 - 2 * 94, -532 - 2 * 43) = (-872, -618).
  return booths.at(closIndex) + slotStep * static_cast<float>(slot);
}

void CarComponent::MoveToForwardPosition(int position, CarModelState state, Arrival callback) {
  if (isRecycle) return;
  if (state == CarModelState::MovingToParking) {
    TweenAnimation(Object().Position(), exits.at(closIndex), [this, callback] {
      SetMirrored(true);
      Delay(kCornerPause, [this, callback] { MovingToParkingSecondPath(callback); });
    });
  } else if (state == CarModelState::MovingToQueue || state == CarModelState::MovingFoNext) {
    // A queued car is asked again at each step, often for the slot it already has; false lets the
    // caller put its former state back.
    if (currentIndex == position) return callback(false, currentIndex);
    TweenAnimation(Object().Position(), CalculatePosition(position), [this, position, callback = std::move(callback)] {
      currentIndex = position;
      callback(true, position);
    });
  }
}

void CarComponent::MovingToParkingSecondPath(const Arrival& callback) {
  TweenAnimation(Object().Position(), endPosition, [this, callback] { callback(true, currentIndex); });
}

void CarComponent::LeavingParkingAnimation(std::function<void()> callback, int carId) {
  BeginJourney(CarRow(carId).CarLeaveResource, kRoadOutStart);
  TweenAnimation(kRoadOutStart, kRoadOutCorner, [this, callback = std::move(callback)] {
    Delay(kCornerPause, [this, callback] { LeaveCitySecondPath(callback); });
  });
}

void CarComponent::LeaveCitySecondPath(const std::function<void()>& callback) {
  SetMirrored(true);
  TweenAnimation(kRoadOutCorner, kRoadOutEnd, callback);
}

void CarComponent::TweenAnimation(Vec2 start, Vec2 end, std::function<void()> callback) {
  // This also stops a second leg whose pause ends after the car went back to the pool.
  if (isRecycle) return;
  const float haste = InstanceManager::PeopleManager().IsTest ? ResourcesHelper::TEST_SPEED_ADD : 1;
  Glide(*tweenPosition, start, end, kCarSpeed * haste, std::move(callback));
}

void CarComponent::RecycleGO() {
  PoolManager::Instance().Recycle(PoolType::CarItem, Object());
  isRecycle = true;
}

void CarComponent::ShowProgress(float seconds, ProgressContent* bar) {
  if (bar != nullptr) bar->StartProgress(seconds, {});
}

void CarComponent::DisappearProgress(ProgressContent* bar) {
  if (bar != nullptr) bar->HideProgress();
}

}  // namespace seafront
