// The part of BuildingManager that takes visitors from the queue inside, batch by batch, and lets them out again.

#include <algorithm>

#include "city/buildings/BuildingManager.h"
#include "city/visitors/PeopleAI.h"
#include "city/visitors/PeopleManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "platform/base/Error.h"
#include "ui/pools/PoolManager.h"
#include "ui/resources/ResourcesHelper.h"

namespace seafront {
namespace {

// Also follows the last visitor let out, so a batch of four keeps IsTiming set for about 2 seconds
// after its release begins.
constexpr double kReleaseInterval = 0.5;

// The copy is made before pop_front destroys the element that the reference points to. An empty
// queue makes at(0) throw.
Ref<PeopleAI> TakeFirstVisitor(std::deque<Ref<PeopleAI>>& visitors) {
  Ref<PeopleAI> first = visitors.at(0);
  visitors.pop_front();
  return first;
}

}  // namespace

// Replaces any model the building already has, so visitors, slots and timing start from zero
// again, while seats and queue length come from the saved levels.
void BuildingManager::AddBuildingRunTimeDataModel(BuildingType type) {
  runtimeBulidingDataDic[IdOf(type)] = {.AllSeats = GetSeatsNum(type),
                                        .AllQueue = GetBuildingQueueConfig(type).QueueNum};
}

BuildingModel* BuildingManager::FindRuntimeData(int id) {
  const auto found = runtimeBulidingDataDic.find(id);
  return found == runtimeBulidingDataDic.end() ? nullptr : &found->second;
}

const BuildingModel& BuildingManager::GetRuntimeData(int id) const {
  const auto found = runtimeBulidingDataDic.find(id);
  if (found == runtimeBulidingDataDic.end()) Raise("building {} is not open", id);
  return found->second;
}

// Appends a visitor who has arrived. The overload with a count moves visitors on from the queue to
// the inside.
void BuildingManager::UpdateRunTimeData(int id, PeopleAI& visitor) {
  if (BuildingModel* model = FindRuntimeData(id)) model->QueueList.emplace_back(visitor);
}

// Once FillInCount has reached AllQueue, further additions are ignored; removals are not held back
// by that check.
void BuildingManager::UpdateReachReferencePointCount(int id, bool isAdd, int count) {
  BuildingModel* model = FindRuntimeData(id);
  if (model == nullptr || (isAdd && model->FillInCount >= model->AllQueue)) return;
  model->FillInCount += isAdd ? count : -count;
}

// The batch is the smaller of queue and seats: with 7 waiting and 4 seats, 4 go in. The loop then
// runs over the queue as it stands after the move, so the other 3 close up to slots 0, 1 and 2.
void BuildingManager::HandlePeopleEnterBuilding(int id) {
  const BuildingModel* model = FindRuntimeData(id);
  if (model == nullptr) return;
  IntoTheBuilding(id, std::min(static_cast<int>(model->QueueList.size()), model->AllSeats));
  int slot = 0;
  for (const Ref<PeopleAI>& visitor : model->QueueList) visitor->FixNovPosition(id, slot++, true, true);
}

void BuildingManager::IntoTheBuilding(int id, int count) {
  if (!CheckRunTimeDadaIsValid(id)) return;
  MessageManager::Instance().SendMessage(MessageName::BuildingStartProgress, id, GetBuildingCdTime(id, false));
  UpdateRunTimeData(id, count);
}

// The count must not exceed the length of QueueList, which HandlePeopleEnterBuilding ensures by
// its minimum. Each visitor taken in gives a queue slot back.
void BuildingManager::UpdateRunTimeData(int id, int count) {
  BuildingModel* model = FindRuntimeData(id);
  if (model == nullptr) return;
  model->FillInCount -= count;
  for (int i = 0; i < count; ++i) {
    const Ref<PeopleAI> visitor = model->PeopleList.emplace_back(TakeFirstVisitor(model->QueueList));
    visitor->SetPeopleStatus(PeopleStatusType::Timing);
    // Visitors stay hidden while inside; ReleasePeople puts them at the door before it shows them
    // again.
    visitor->Object().SetActive(false);
  }
  model->IsTiming = true;
  InstanceManager::PeopleManager().UpdateEnterBuildingNum(id, count);
}

void BuildingManager::UpdateTimeingStatus(int id, bool value) {
  if (BuildingModel* model = FindRuntimeData(id)) model->IsTiming = value;
}

Routine BuildingManager::ReleasePeople(int id) {
  BuildingModel* model = FindRuntimeData(id);
  if (model == nullptr) co_return;
  const Vec2 door = InstanceManager::PeopleManager().BuildingReleasePosList().at(id - ResourcesHelper::BuildingBaseId);
  // The count is fixed at the start, so the loop handles no more entries than the batch had then.
  // The empty check ends it early if the list was replaced by a shorter one during a wait.
  for (size_t left = model->PeopleList.size(); left > 0 && !model->PeopleList.empty(); --left) {
    const Ref<PeopleAI> visitor = TakeFirstVisitor(model->PeopleList);
    if (!visitor) continue;
    visitor->Object().SetWorldPosition(door);
    visitor->Object().SetActive(true);
    visitor->ShowEffect();
    visitor->OnCdTimeOver();
    co_await Seconds(kReleaseInterval);
    model = FindRuntimeData(id);  // The models may have been rebuilt during the wait.
    if (model == nullptr) co_return;
  }
  // Must come before the next batch is let in, because that sets the flag to true again.
  model->IsTiming = false;
  if (!model->QueueList.empty()) HandlePeopleEnterBuilding(id);
}

// Drops every model, then opens the Restaurant alone.
void BuildingManager::ClearRunTimeData() {
  PoolManager::Instance().RecycleAll(PoolType::CashEffect);
  PoolManager::Instance().RecycleAll(PoolType::PeopleItem);
  runtimeBulidingDataDic.clear();
  AddBuildingRunTimeDataModel(BuildingType::Restaurant);
}

// Adds up the buildings that have a model in this run, while GetBuildingQueneCount reads the
// configuration of one unlocked building.
int BuildingManager::GetAllQueueCount() const {
  int slots = 0;
  for (const auto& [id, model] : runtimeBulidingDataDic) slots += model.AllQueue;
  return slots;
}

int BuildingManager::GetBuildingQueneCount(BuildingType type) const {
  return BuildingIsUnlock(type) ? GetBuildingQueueConfig(type).QueueNum : 0;
}

}  // namespace seafront
