/*
 * Tracks the current run and the objects it owns, found by a slot number that each type keeps for
 * the whole process.
 */
#include "platform/base/Runtime.h"

#include "platform/base/Error.h"

namespace seafront {
namespace {

Runtime* currentRun = nullptr;

}  // namespace

Runtime::Runtime(const Host& host) : host(host) {
  if (currentRun != nullptr) Raise("a run is already under way");
  currentRun = this;
}

Runtime::~Runtime() {
  // Newest first: what an object fetched in its constructor was kept earlier and so outlives it.
  while (!owned.empty()) {
    const auto [slot, object] = std::move(owned.back());
    owned.pop_back();
    slots[slot] = nullptr;
  }
  currentRun = nullptr;
}

Runtime& Runtime::Current() {
  if (currentRun == nullptr) Raise("no run is under way");
  return *currentRun;
}

size_t Runtime::NewSlot() {
  static size_t count = 0;
  return count++;
}

void Runtime::Keep(size_t slot, std::shared_ptr<void> object) {
  if (slot >= slots.size()) slots.resize(slot + 1);
  slots[slot] = object.get();
  owned.emplace_back(slot, std::move(object));
}

}  // namespace seafront
