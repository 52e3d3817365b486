/*
 * Runs routines and timed calls from one list of shared records, in the order in which they were
 * added. The list owns the records and a Job only watches its own, so a handle reads as not
 * running once its record is gone. Stopping sets a flag and removes nothing; RunDue skips flagged
 * records and sweeps them out after its loop.
 */
#include "platform/scene/Scheduler.h"

#include "platform/base/Time.h"
#include "platform/scene/Component.h"

namespace seafront {
namespace {

// Sixty frames of a sixtieth of a second must count as a whole second in spite of rounding.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

bool Job::IsRunning() const {
  const auto target = timed.lock();
  return target && !target->stopped;
}

void Job::Stop() {
  if (const auto target = timed.lock()) target->stopped = true;
}

// The first stretch of the routine runs inside this call, up to its first wait. The returned Job
// may therefore already be stopped.
Job Scheduler::Start(Component& owner, Routine routine) {
  const auto timed = std::make_shared<Timed>();
  timed->owner = &owner;
  timed->routine = std::move(routine);
  waiting.push_back(timed);
  Advance(*timed);
  return Job(timed);
}

Job Scheduler::Call(Component& owner, float delay, float interval, std::function<void()> call) {
  const auto timed = std::make_shared<Timed>();
  timed->owner = &owner;
  timed->call = std::move(call);
  timed->due = Time::Now() + delay;
  timed->interval = interval;
  waiting.push_back(timed);
  return Job(timed);
}

// Only flags, because code run by RunDue may call this, and erasing would shift the indexes of
// that loop. A record with an empty call counts as a routine.
void Scheduler::Stop(const Component& owner, Kind kind) {
  for (const auto& timed : waiting) {
    if (timed->owner == &owner && static_cast<bool>(timed->call) == (kind == Kind::Calls)) timed->stopped = true;
  }
}

void Scheduler::RunDue() {
  const double now = Time::Now() + kTimeTolerance;
  const std::int64_t frame = Time::Frame();
  // By index, and not past the present end: what runs may start more, which waits for the next frame.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (size_t i = 0, count = waiting.size(); i < count; ++i) {
    Timed& timed = *waiting[i];
    if (!timed.stopped && timed.due <= now && timed.firstFrame <= frame) Advance(timed);
  }
  std::erase_if(waiting, [](const auto& timed) { return timed->stopped; });
}

size_t Scheduler::Count() const {
  return static_cast<size_t>(std::ranges::count_if(waiting, [](const auto& timed) { return !timed->stopped; }));
}

// For a call, the state is settled before the call is made, so a Stop from inside it stands. Lost
// time is not made up: with due 10, interval 1 and the clock at 13.5, the next due time is 13.5,
// not 11.
void Scheduler::Advance(Timed& timed) {
  if (timed.call) {
    timed.stopped = timed.interval <= 0;
    timed.due = std::max(timed.due + timed.interval, Time::Now());
    timed.owner->Object().Guard(timed.call);
    return;
  }
  // Stays false when Resume does not get to return a value, which ends the routine.
  bool waits = false;
  timed.owner->Object().Guard([&] { waits = timed.routine.Resume(); });
  if (!waits) timed.stopped = true;
  timed.due = Time::Now() + timed.routine.Wait();
  // Even a wait of zero lasts until the next frame: a routine resumed in frame 7 is not looked at
  // again before frame 8.
  timed.firstFrame = Time::Frame() + 1;
}

}  // namespace seafront
