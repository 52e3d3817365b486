/*
 * Sends a walker out to other reference points and home again, with `raferCount` as the next index
 * and `isToOtherRafer` telling Arrive which way the finished leg went.
 */
#include "city/visitors/survey/PeopleTestRaferToRafer.h"

#include "city/visitors/PeopleManager.h"

namespace seafront {

void PeopleTestRaferToRafer::Test(int buildingId) {
  Begin(buildingId);
  Object().SetWorldPosition(ReferencePoint(BuildingIndex()));
  raferCount = 0;
  GoToOtherRafer();
}

void PeopleTestRaferToRafer::GoToOtherRafer() {
  if (raferCount == BuildingIndex()) {
    if (++raferCount > PeopleManager::kHotelPoint) raferCount = 0;
  } else if (raferCount >= PeopleManager::kHotelPoint) {
    return Finish();
  }
  isToOtherRafer = true;
  WalkTo(ReferencePoint(raferCount), novPoint, raferCount, "测试-从novPoint参考点到其他参考点");
  ++raferCount;
}

void PeopleTestRaferToRafer::GoHome() {
  isToOtherRafer = false;
  const Vec2 raferPoint = ReferencePoint(BuildingIndex());
  WalkTo(raferPoint, novPoint, -1, "测试-从其他参考点到自己参考点");
  // Repeats the same target with queue index 0 instead of -1, for a building that has queue slots.
  if (!QueueSlots().empty()) WalkTo(raferPoint, novPoint, 0, "");
}

}  // namespace seafront
