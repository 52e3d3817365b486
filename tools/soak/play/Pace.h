#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/base/BuildingType.h"
#include "features/tasks/TaskType.h"
#include "soak/play/BottleneckGauge.h"
#include "soak/play/Takings.h"
#include "support/Game.h"

namespace seafront {

/// Watches a play-through from its first frame, prints each milestone as it falls, and holds the whole against the
/// pace that the tables are tuned for. All times are on the device's clock, short breaks included.
class Pace {
 public:
  using Duration = Driver::Duration;

  /// The targets that differ between kinds of player.
  struct Limits {
    Duration secondBlock;
    Duration firstReset;
    Duration lastAttractionFrom;  ///< Zero for no earliest time.
    Duration lastAttraction;
    Duration lull;      ///< In the first hour.
    bool isLedByTasks;  ///< Whether tasks should point at what holds the city back.
  };
  static const Limits kBotLimits;
  static const Limits kNewcomerLimits;

  /// Prints the state of the city every `traceEvery`, unless that is zero.
  Pace(const Game& game, const Limits& limits, Duration traceEvery);

  Duration Now() const { return game.host.clock.now - start; }
  /// Call about once a second while the game runs.
  void Observe();
  /// The player has bought or collected something.
  void NoteDeed();

  Bottleneck LatestBottleneck() const { return bottlenecks.Latest(); }
  bool IsCityComplete() const;

  /// Prints each figure beside its target. A target that the run was too short to decide is no miss.
  bool Report();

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
  /// Once the gauge has judged a minute, holds the tasks that ran in it against its verdict.
  void WeighTheLead();
  /// Times, for each attraction, how long it has had two seats or more beyond what its queue can fill.
  void ObserveSeatsBeyondTheQueue(Duration passed);
  void ObserveIncome(Duration passed);
  /// Prints the hour's cash beside what the attractions claim to earn, and keeps the least share.
  void CloseHourOfIncome();
  void Trace() const;

  const Game& game;
  Limits limits;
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
  Duration withTwoOnOneFacility{};
  std::string twoOnOneFacility;
  Duration heldBack{};  ///< In the first hours, by lanes, rooms or the billboard.
  Duration heldBackWithATask{};
  struct MinuteOfTasks {
    Duration length{};
    std::map<int, Duration> withATask;  ///< By facility, as `FacilityOf` numbers it.
  };
  MinuteOfTasks minuteOfTasks;  ///< The one that the gauge is judging.
  std::map<BuildingType, Duration> seatsBeyondTheQueueFor;
  Record longestSeatsBeyondTheQueue;

  Takings takings;
  int hourOfIncome = 0;
  double earned = 0;   ///< In the hour, by visitors.
  double claimed = 0;  ///< In the hour, by `GetAllBuildingIncome`.
  Duration incomeMeasured{};
  std::optional<double> leastShareEarned;
  int leastShareHour = 0;
};

}  // namespace seafront
