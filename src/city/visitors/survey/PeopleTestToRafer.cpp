/*
 * Chains two legs: `isToHotel` is true during the first and cleared as the second starts, so the
 * second arrival ends the round.
 */
#include "city/visitors/survey/PeopleTestToRafer.h"

#include "city/visitors/PeopleManager.h"
#include "core/base/BuildingType.h"

namespace seafront {

void PeopleTestToRafer::Test(int buildingId) {
  Begin(buildingId);
  isToHotel = true;
  WalkTo(ReferencePoint(BuildingIndex()), novPoint, BuildingIndex(), "测试-去参考点");
}

void PeopleTestToRafer::Arrive() {
  if (!isToHotel) return Finish();
  isToHotel = false;
  WalkTo(ReferencePoint(PeopleManager::kHotelPoint), IdOf(BuildingType::Hotel), -1, "测试-参考点回酒店");
}

}  // namespace seafront
