#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Routine.h"

namespace seafront {

class Component;

/// A routine, a delayed call or a repeating call that waits for its time.
struct Timed {
  Component* owner = nullptr;
  Routine routine;
  std::function<void()> call;  ///< Empty for a routine.
  double due = 0;
  float interval = 0;  ///< Above zero for a repeating call.
  std::int64_t firstFrame = 0;
  bool stopped = false;
};

/// A handle with which one routine, delayed call or repeating call can be stopped. Dropping it stops nothing.
class Job {
 public:
  Job() = default;
  explicit Job(const std::shared_ptr<Timed>& timed) : timed(timed) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<Timed> timed;
};

/// Resumes routines and makes delayed and repeating calls, in the order in which they were started.
class Scheduler {
 public:
  enum class Kind { Routines, Calls };

  Job Start(Component& owner, Routine routine);
  Job Call(Component& owner, float delay, float interval, std::function<void()> call);
  void Stop(const Component& owner, Kind kind);
  void RunDue();
  void Clear() { waiting.clear(); }
  size_t Count() const;

 private:
  static void Advance(Timed& timed);

  std::vector<std::shared_ptr<Timed>> waiting;
};

}  // namespace seafront
