#pragma once

#include "city/visitors/survey/TestWalker.h"

namespace seafront {

/// Walks from a building's reference point to each slot of its queue and back from its release point, and at last to
/// the hotel.
class PeopleTestRaferToQueue final : public TestWalker {
 public:
  void Test(int buildingId);

 private:
  void Arrive() override;
  void GoToNextSlot();
  void GoToRafer();

  int count = 0;  // The next slot.
  bool isToRafer = false;
  bool isToHotel = false;
  bool isEnd = false;
};

}  // namespace seafront
