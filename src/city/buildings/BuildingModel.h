#pragma once

#include <deque>

#include "platform/scene/Ref.h"

namespace seafront {

class PeopleAI;

/// The queue and the seats of one building in this run.
struct BuildingModel {
  int AllSeats = 0;
  int AllQueue = 0;
  bool IsTiming = false;                 ///< From a batch's entry until its last visitor has been let out.
  std::deque<Ref<PeopleAI>> PeopleList;  ///< The batch inside.
  std::deque<Ref<PeopleAI>> QueueList;   ///< The visitors who have reached the queue, first come first.
  int FillInCount = 0;                   ///< Slots handed out, whether their visitors stand in them yet or not.
};

}  // namespace seafront
