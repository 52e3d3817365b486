/*
 * Supplies the shared cycle of the test walkers: Begin sets the building, updates step along the
 * route and call Arrive at a leg's end, and Finish recycles the object. Begin must come first,
 * because BuildingIndex and QueueSlots both depend on `novPoint`.
 */
#include "city/visitors/survey/TestWalker.h"

#include "city/buildings/BuildingManager.h"
#include "city/visitors/PeopleManager.h"
#include "core/base/InstanceManager.h"
#include "ui/pools/PoolManager.h"
#include "ui/resources/ResourcesHelper.h"

namespace seafront {

void TestWalker::Begin(int buildingId) {
  PickLook();
  novPoint = buildingId;
}

void TestWalker::OnComponentUpdate() {
  // Step runs only while wayfinding; in another status the walker neither moves nor arrives.
  if (PeopleStatus() == PeopleStatusType::Wayfinding && Step()) Arrive();
}

void TestWalker::Finish() {
  SetEnabled(false);
  PoolManager::Instance().Recycle(PoolType::PeopleItem, Object());
}

int TestWalker::BuildingIndex() const { return novPoint - ResourcesHelper::BuildingBaseId; }

Vec2 TestWalker::ReferencePoint(int index) { return InstanceManager::BuildingManager().ReferencePoint().at(index); }

const std::vector<Vec2>& TestWalker::QueueSlots() const { return People().BuildingQueuePointDic().at(novPoint); }

}  // namespace seafront
