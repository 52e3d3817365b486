#pragma once

#include <functional>
#include <vector>

#include "city/traffic/CarModel.h"
#include "core/base/ComponentBase.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

class ProgressContent;

/// A car on the map: its look and its drives. Positions are local to the cars' parent, and lists have one for each
/// lane. Template: `_TweenPosition`, `_CarIconUISprite`; optionally `OriginPosition`, `QueueOriginPosition`,
/// `EndPositionBefor_Array`, `DistanceVector2`, `EndPosition`.
class CarComponent final : public ComponentBase {
 public:
  /// Told whether the car moved, and the slot in which it now stands.
  using Arrival = std::function<void(bool success, int index)>;

  /// Puts the car at the edge of the map, at the start of its lane.
  void Create(int lane, int carId);
  /// Drives to a slot of the lane, or with `MovingToParking` from the booth to the car park.
  void MoveToForwardPosition(int position, CarModelState state, Arrival callback);
  /// Drives from the car park off the map.
  void LeavingParkingAnimation(std::function<void()> callback, int carId);
  void RecycleGO();
  void SetDepth(int depth) { carIconUISprite->SetDepth(depth); }

  // These do nothing without a bar.
  static void ShowProgress(float seconds, ProgressContent* bar);
  static void DisappearProgress(ProgressContent* bar);

 private:
  void Bind(Fields& fields) override;

  void BeginJourney(const std::string& sprite, Vec2 start);
  void SetMirrored(bool mirrored);
  void TweenAnimation(Vec2 start, Vec2 end, std::function<void()> callback);
  void MovingToParkingSecondPath(const Arrival& callback);
  void LeaveCitySecondPath(const std::function<void()>& callback);
  Vec2 CalculatePosition(int slot) const;

  Ref<TweenPosition> tweenPosition;
  Ref<Sprite> carIconUISprite;
  int closIndex = 0;
  int currentIndex = -1;
  bool isRecycle = true;

  std::vector<Vec2> originPosition{{-2797, -1506}, {-2801, -1575}, {-2802, -1643}, {-2804, -1697}, {-2808, -1751}};
  std::vector<Vec2> booths{{-684, -532}, {-627, -559}, {-566, -589}, {-502, -618}, {-445, -646}};
  std::vector<Vec2> exits{{-172.5, -279}, {-115.5, -306}, {-54.5, -336}, {9.5, -365}, {73.5, -396}};
  Vec2 slotStep{-94, -43};
  Vec2 endPosition{-600, -91};
};

}  // namespace seafront
