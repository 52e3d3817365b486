#pragma once

#include "screens/tutorial/map/GuidePuppet.h"

namespace seafront::inline Guide {

/// The tutorial's car. While it drives, further requests are dropped.
class CarGuideComponent final : public GuidePuppet {
 public:
  /// The one on the map.
  static CarGuideComponent& Find();

  /// From the edge of the map to the hotel, without a stop.
  void StartGuideAnimationForStep_1(Action done);

  /// Readies the car for the leg of that number, from 1.
  void InitCarState(int leg);
  /// Down the road; to the booth; to the corner behind it; into the hotel's garage.
  void StartGuideAnimationForStep_2_1(Action done) { DriveLeg(0, std::move(done)); }
  void StartGuideAnimationForStep_2_2(Action done) { DriveLeg(1, std::move(done)); }
  void StartGuideAnimationForStep_2_3(Action done);
  void StartGuideAnimationForStep_2_4(Action done) { DriveLeg(3, std::move(done)); }
  /// Pays the toll under a filling bar.
  void StartGuideAnimationForStep_2_5(Action done) const;

 private:
  void Bind(Fields& fields) override;
  void DriveLeg(size_t from, Action done);
  /// Wraps a completion so that it may start the next leg at once.
  Action Arriving(Action done);

  bool isAnimationDoing = false;
  float durationFor1 = 5;
};

}  // namespace seafront::inline Guide
