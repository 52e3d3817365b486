#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/scene/Component.h"

namespace seafront {

/// The work queue: actions and routines handed to it from any thread run on the frame loop, in order.
class MainThreadDispatcher final : public Component {
 public:
  /// The run's queue; raises when no object carries one.
  static MainThreadDispatcher& Instance();

  void Enqueue(std::function<void()> action);
  void Enqueue(Routine routine);

 private:
  void Awake() override;
  void Update() override;

  std::mutex mutex;
  std::vector<std::function<void()>> queue;
};

}  // namespace seafront
