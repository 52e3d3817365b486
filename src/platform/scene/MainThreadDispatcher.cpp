/*
 * Collects actions under a mutex and runs them in Update(), each under its own Guard() so that one
 * that throws does not hold up the rest.
 */
#include "platform/scene/MainThreadDispatcher.h"

#include "platform/base/Runtime.h"

namespace seafront {

MainThreadDispatcher& MainThreadDispatcher::Instance() { return *Runtime::Get<Ref<MainThreadDispatcher>>(); }

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  const std::scoped_lock lock(mutex);
  queue.push_back(std::move(action));
}

void MainThreadDispatcher::Enqueue(Routine routine) {
  // std::function needs a copyable callable and a Routine can only be moved, hence the shared
  // pointer.
  Enqueue([this, held = std::make_shared<Routine>(std::move(routine))] { StartRoutine(std::move(*held)); });
}

void MainThreadDispatcher::Awake() { Runtime::Get<Ref<MainThreadDispatcher>>() = this; }

void MainThreadDispatcher::Update() {
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock lock(mutex);
    // Actions run without the lock, so they may enqueue more, which waits for the next Update().
    due.swap(queue);
  }
  for (const auto& action : due) Object().Guard(action);
}

}  // namespace seafront
