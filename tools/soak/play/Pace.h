#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "features/tasks/TaskType.h"
#include "soak/play/BottleneckGauge.h"
#include "support/Game.h"

namespace seafront {

/// Watches a play-through from its first frame, prints each milestone as it falls, and holds the whole against the
/// pace that the tables are tuned for. All times are on the device's clock, short breaks included.
class Pace {
 public:
  using Duration = Driver::Duration;

  /// Prints the state of the city every `traceEvery`, unless that is zero.
  Pace(const Game& game, Duration traceEvery);

  Duration Now() const { return game.host.clock.now - start; }
  /// Call about once a second while the game runs.
  void Observe();
  /// The player has bought or collected something.
  void NoteDeed();

  Bottleneck LatestBottleneck() const { return bottlenecks.Latest(); }
  bool IsCityComplete() const;

  /// Prints each figure beside its target. A target that the run was too short to decide is no miss.
  bool Report() const;

 private:
  /// The longest of some kind of wait, and what it was for.
  struct Record {
    Duration length{};
    std::string note;

    void Offer(Duration wait, std::string cause);
  };

  void Reach(const std::string& milestone);
  std::optional<Duration> TimeOf(const std::string& milestone) const;
  void ObserveGrowth();
  void ObserveTasks(Duration passed);
  void Trace() const;

  const Game& game;
  decltype(SteppedClock::now) start;
  Duration traceEvery;
  Duration observedAt{};
  std::map<std::string, Duration> milestones;

  int guideIndex = 0;
  int mostAttractions = 1;
  bool isRebuilding = false;
  Record slowestRebuilding;

  Duration lastDeed{};
  Record lull;

  BottleneckGauge bottlenecks;

  std::map<int, Duration> unfinishedFor;  ///< By task.
  std::map<int, Duration> outOfReachFor;
  std::set<TaskType> kindsOfTask;
  Record slowestTask;
  Record longestOutOfReach;
  Duration withAnEmptyTab{};
};

}  // namespace seafront
