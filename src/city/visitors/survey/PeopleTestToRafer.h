#pragma once

#include "city/visitors/survey/TestWalker.h"

namespace seafront {

/// Walks from where it stands to a building's reference point, and on to the hotel.
class PeopleTestToRafer final : public TestWalker {
 public:
  void Test(int buildingId);

 private:
  void Arrive() override;

  bool isToHotel = false;  // The next leg is the one to the hotel.
};

}  // namespace seafront
