/*
 * Runs a walker through the queue of one building as a chain of legs, where Arrive picks the next
 * leg from three flags. `isToRafer` tells a return leg from a leg to a slot, `isToHotel` is set
 * once the slots are used up, and `isEnd` marks the final leg.
 */
#include "city/visitors/survey/PeopleTestRaferToQueue.h"

#include "city/visitors/PeopleManager.h"
#include "core/base/BuildingType.h"

namespace seafront {

void PeopleTestRaferToQueue::Test(int buildingId) {
  Begin(buildingId);
  Object().SetWorldPosition(ReferencePoint(BuildingIndex()));
  count = 0;
  isToHotel = isEnd = false;
  GoToNextSlot();
}

void PeopleTestRaferToQueue::GoToNextSlot() {
  isToRafer = false;
  if (count < std::ssize(QueueSlots())) {
    WalkTo(QueueSlots()[count], novPoint, count, "测试： 参考点-排队点");
    ++count;
  } else {
    GoToRafer();
    // With two slots the legs are slot 0, back, slot 1, back, then this one to the reference
    // point, whose arrival starts the hotel leg. An empty queue comes here at once.
    isToHotel = true;
  }
}

void PeopleTestRaferToQueue::GoToRafer() {
  isToRafer = true;
  WalkTo(ReferencePoint(BuildingIndex()), novPoint, count, "测试： 排队点-参考点");
}

void PeopleTestRaferToQueue::Arrive() {
  if (isEnd) return Finish();
  if (!isToRafer) {
    Object().SetWorldPosition(People().BuildingReleasePosList().at(BuildingIndex()));
    return GoToRafer();
  }
  if (!isToHotel) return GoToNextSlot();
  isEnd = true;
  WalkTo(People().BuildingReleasePosList().at(PeopleManager::kHotelPoint), IdOf(BuildingType::Hotel), -1,
         "参考点到排队点测试回酒店");
}

}  // namespace seafront
