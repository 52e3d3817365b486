#pragma once

#include "city/visitors/survey/TestWalker.h"

namespace seafront {

/// Walks from a building's reference point to that of every other building, and home after each.
class PeopleTestRaferToRafer final : public TestWalker {
 public:
  void Test(int buildingId);

 private:
  void Arrive() override { isToOtherRafer ? GoHome() : GoToOtherRafer(); }
  void GoToOtherRafer();
  void GoHome();

  int raferCount = 0;  // The next reference point.
  bool isToOtherRafer = false;
};

}  // namespace seafront
