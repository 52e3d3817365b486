#include "soak/play/Pace.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "city/buildings/BuildingManager.h"
#include "city/hotel/HotelManager.h"
#include "city/map/Blocks.h"
#include "city/toll/TollStationManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/marketing/MarketingManager.h"
#include "features/tasks/ChallengeManager.h"
#include "features/toys/ToyEffectManager.h"
#include "platform/base/EnumNames.h"
#include "screens/reset/ResetManager.h"
#include "screens/tutorial/GuideManager.h"

namespace seafront {
namespace {

constexpr int kAllAttractions = 14;
constexpr size_t kKindsOfTask = 13;
/// The least share of the minutes, in percent, for which each bottleneck must be the one.
constexpr int kFairTurn = 5;

constexpr const char* kTutorialOver = "tutorial's tasks";

/// Income is compared from then on, once the town has had time to fill.
constexpr auto kIncomeFrom = 10min;
/// A longer gap between observations is an absence, when the attractions earn nothing.
constexpr auto kLongestObserved = 5s;
/// The least share of the claimed income that the city must really earn.
constexpr double kFairShareEarned = 0.7;
/// While the city is young, a task should point at whatever outside the attractions holds it back.
constexpr auto kTasksLeadFor = 4h;
/// The least share of that time, in percent, in which one does.
constexpr int kFairLead = 50;
/// Seats beyond the queue from which the time is counted where the tasks lead, and the longest that they should stay:
/// about the longest that the science museum's seats wait for its queue after the third reset.
constexpr int kSeatsBeyondTheQueue = 2;
constexpr auto kSeatsBeyondTheQueueAtMost = 30min;

std::string Clockface(Driver::Duration time) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(time).count();
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

/// A task for the next attraction or block is within reach: it is what the player saves for.
bool IsOutOfReach(const TaskItemLocalSaveData& task) {
  if (task.curType == TaskType::BuyPlot) {
    const int block = ChallengeManager::GetTaskConfigeDataByTaskId(task.taskId)->ChallengeCityId;
    return block > CommonDataHandler::Instance().CurrentCityId() + 1;
  }
  const int next = IdOf(Blocks::AttractionAt(InstanceManager::BuildingManager().GetUnlockedCount()));
  return task.curType == TaskType::CreatBuilding ? task.targetId > next : task.targetId >= next;
}

/// The building, or the facility's own number, that a task sends the player to; zero where it is no facility.
int FacilityOf(const TaskItemLocalSaveData& task) {
  using enum TaskType;
  switch (task.curType) {
    case HotelLvUpCount: return 1;
    case ADLvUpCount:
    case XingXiaoCount: return 2;
    case EmployPeople:
    case UpCashier: return 3;
    case FoodGetCount:
    case OpenBoxCount:
    case BuyPlot: return 0;
    default: return task.targetId;
  }
}

/// The facility that a bottleneck outside the attractions belongs to, as `FacilityOf` numbers it; zero for seats. The
/// gauge names the billboard whenever the city could take more cars, so that is where a task should point then.
int FacilityOf(Bottleneck bottleneck) {
  switch (bottleneck) {
    case Bottleneck::Rooms: return 1;
    case Bottleneck::Billboard: return 2;
    case Bottleneck::Lanes: return 3;
    case Bottleneck::Seats: return 0;
  }
  return 0;
}

/// Prints the figures as a table and remembers whether one has missed.
class Scorecard {
 public:
  void Add(std::string_view what, std::string_view figure, std::string_view target, std::optional<bool> met) {
    const char* verdict = !met ? "open" : *met ? "ok" : "MISSED";
    fmt::print("{:<44}{:>9}   {:<22}{}\n", what, figure, target, verdict);
    passed &= met.value_or(true);
  }

  /// A figure that is held against its target but does not fail the run.
  static void Note(std::string_view what, std::string_view figure, std::string_view target, bool met) {
    fmt::print("{:<44}{:>9}   {:<22}{}\n", what, figure, target, met ? "ok" : "short");
  }

  void AddAtMost(std::string_view what, Driver::Duration figure, Driver::Duration most) {
    Add(what, Clockface(figure), "at most " + Clockface(most), figure <= most);
  }

  bool passed = true;
};

}  // namespace

const Pace::Limits Pace::kBotLimits{.secondBlock = 1h,
                                    .firstReset = 3h,
                                    .lastAttractionFrom = 10h,
                                    .lastAttraction = 25h,
                                    .lull = 59s,
                                    .isLedByTasks = false};
const Pace::Limits Pace::kNewcomerLimits{.secondBlock = 75min,
                                         .firstReset = 4h,
                                         .lastAttractionFrom = 0s,
                                         .lastAttraction = 30h,
                                         .lull = 119s,
                                         .isLedByTasks = true};

Pace::Pace(const Game& game, const Limits& limits, Duration traceEvery)
    : game(game), limits(limits), start(game.host.clock.now), traceEvery(traceEvery) {}

void Pace::Observe() {
  const Duration before = observedAt;
  if (Now() - before < 1s) return;
  observedAt = Now();

  ObserveGrowth();
  if (!TimeOf(kTutorialOver)) return;
  ObserveTasks(observedAt - before);
  if (limits.isLedByTasks) ObserveSeatsBeyondTheQueue(observedAt - before);
  ObserveIncome(observedAt - before);
  if (bottlenecks.Sample(observedAt - before)) WeighTheLead();
  if (traceEvery > 0s && std::floor(observedAt / traceEvery) > std::floor(before / traceEvery)) Trace();
}

void Pace::NoteDeed() {
  if (lastDeed < 1h) lull.Offer(Now() - lastDeed, "from " + Clockface(lastDeed));
  lastDeed = Now();
}

bool Pace::IsCityComplete() const { return mostAttractions == kAllAttractions; }

void Pace::Record::Offer(Duration wait, std::string cause) {
  if (wait > length) *this = {wait, std::move(cause)};
}

void Pace::Reach(const std::string& milestone) {
  if (milestones.emplace(milestone, Now()).second) fmt::print("{:>8}  {}\n", Clockface(Now()), milestone);
}

std::optional<Pace::Duration> Pace::TimeOf(const std::string& milestone) const {
  return milestones.contains(milestone) ? std::optional(milestones.at(milestone)) : std::nullopt;
}

void Pace::ObserveGrowth() {
  CommonDataHandler& saved = CommonDataHandler::Instance();
  const int step = saved.CurrentCompleteTriggleGuideIndex();
  if (std::exchange(guideIndex, step) != step) NoteDeed();
  if (step < GuideManager::kAllSteps) return;
  Reach(kTutorialOver);

  const int resets = InstanceManager::ResetManager().CurrentLevel() - 1;
  if (resets > 0) Reach(fmt::format("reset {}", resets));
  if (saved.CurrentCityId() > 1) Reach(fmt::format("block {}", saved.CurrentCityId()));
  const int attractions = InstanceManager::BuildingManager().GetUnlockedCount();
  if (attractions > mostAttractions) Reach(std::string(NameOf(Blocks::AttractionAt(mostAttractions++))));

  const bool wasRebuilding = std::exchange(isRebuilding, attractions < mostAttractions);
  if (!wasRebuilding) return;
  const std::string reset = fmt::format("reset {}", resets);
  slowestRebuilding.Offer(Now() - milestones.at(reset), reset);
  if (!isRebuilding) Reach("rebuilt after " + reset);
}

void Pace::ObserveTasks(Duration passed) {
  const auto& tasks = InstanceManager::ChallengeManager().GetCurDoingTasks();
  if (std::ssize(tasks) < ChallengeManager::TARGET_CHALLENGE_NUM) withAnEmptyTab += passed;
  std::map<int, int> runningAt;  // The task running at each facility.
  for (const TaskItemLocalSaveData& task : tasks) {
    kindsOfTask.insert(task.curType);
    if (task.IsComplete()) continue;
    if (const int facility = FacilityOf(task); facility != 0) {
      const auto [other, isFirst] = runningAt.emplace(facility, task.taskId);
      if (!isFirst) {
        if (withTwoOnOneFacility == 0s) twoOnOneFacility = fmt::format("tasks {} and {}", other->second, task.taskId);
        withTwoOnOneFacility += passed;
      }
    }
    const std::string name = fmt::format("task {}", task.taskId);
    slowestTask.Offer(unfinishedFor[task.taskId] += passed, name);
    // A reset puts most things out of reach. That wait has a figure of its own.
    if (!isRebuilding && IsOutOfReach(task)) longestOutOfReach.Offer(outOfReachFor[task.taskId] += passed, name);
  }
  if (Now() < kTasksLeadFor) {
    minuteOfTasks.length += passed;
    for (const int facility : std::views::keys(runningAt)) minuteOfTasks.withATask[facility] += passed;
  }
}

// A batch is taken from the queue, so seats beyond its length stay empty. The tasks ask for one seat ahead of the queue
// at most, unless a reset takes the queue back while a seat task runs.
void Pace::ObserveSeatsBeyondTheQueue(Duration passed) {
  const BuildingManager& buildings = InstanceManager::BuildingManager();
  for (const auto& [type, record] : buildings.UnlockedBulidingDataDic()) {
    Duration& beyond = seatsBeyondTheQueueFor[type];
    if (buildings.GetSeatsNum(type) < buildings.GetBuildingQueneCount(type) + kSeatsBeyondTheQueue) {
      beyond = 0s;
      continue;
    }
    longestSeatsBeyondTheQueue.Offer(beyond += passed, std::string(NameOf(type)));
  }
}

void Pace::WeighTheLead() {
  const MinuteOfTasks minute = std::exchange(minuteOfTasks, {});
  const int holdingBack = FacilityOf(bottlenecks.Latest());
  if (holdingBack == 0) return;
  heldBack += minute.length;
  if (const auto led = minute.withATask.find(holdingBack); led != minute.withATask.end()) {
    heldBackWithATask += led->second;
  }
}

void Pace::ObserveIncome(Duration passed) {
  takings.Listen();
  const double paid = takings.Take();
  if (Now() < kIncomeFrom || passed > kLongestObserved) return;
  if (static_cast<int>(Now() / 1h) > hourOfIncome) CloseHourOfIncome();
  earned += paid;
  claimed += InstanceManager::BuildingManager().GetAllBuildingIncome(passed.count()).CurrentDoubleNumber();
  incomeMeasured += passed;
}

void Pace::CloseHourOfIncome() {
  if (incomeMeasured >= 1min && claimed > 0) {
    const double minutes = incomeMeasured / 1min;
    const double share = earned / claimed;
    fmt::print("{:>8}  hour {}: earned {:.2e} a minute, the attractions claim {:.2e}: {:.2f}\n", Clockface(Now()),
               hourOfIncome + 1, earned / minutes, claimed / minutes, share);
    if (!leastShareEarned || share < *leastShareEarned) {
      leastShareEarned = share;
      leastShareHour = hourOfIncome + 1;
    }
  }
  hourOfIncome = static_cast<int>(Now() / 1h);
  earned = claimed = 0;
  incomeMeasured = {};
}

void Pace::Trace() const {
  const BuildingManager& buildings = InstanceManager::BuildingManager();
  const TollStationManager& toll = InstanceManager::TollStationManager();
  CommonDataHandler& saved = CommonDataHandler::Instance();
  const BottleneckGauge::Shares full = bottlenecks.LatestShares();
  std::string line = fmt::format(
      "{:>8}  | {:<9} full: queue {:.2f} hotel {:.2f} lanes {:.2f} | cash {:.1e} rewards {:.1e}/min gold {} | hotel {} "
      "billboard {} lanes {}/{} |",
      Clockface(Now()), NameOf(LatestBottleneck()), full.queueFull, full.hotelFull, full.lanesBackedUp,
      saved.Cash().CurrentDoubleNumber(), buildings.GetAllBuildingIncome(60).CurrentDoubleNumber(), saved.GoldBrick(),
      InstanceManager::HotelManager().CurrentHotelLevel(), InstanceManager::MarketingManager().CurrentBillboardLevel(),
      toll.BuiltPointNum(), toll.GetCurMaxLvInAllToller());
  for (const auto& [type, record] : buildings.UnlockedBulidingDataDic()) {
    line += fmt::format(" {}/{}/{}", record.Level, buildings.GetSeatsNum(type), buildings.GetBuildingQueneCount(type));
  }
  // The factors of the toys that change the traffic: faster booths, faster walkers, fuller cars.
  const ToyEffectManager& toys = InstanceManager::ToyEffectManager();
  line +=
      fmt::format(" | toys: booths {:.2f} walkers {:.2f} passengers {:.2f}", toys.MoreQuickSecurityGuardEffectValue(),
                  toys.VisitorQuicklyEffectValue(), toys.MorePersonSharCarEffectValue());
  line += " | tasks";
  for (const auto& task : InstanceManager::ChallengeManager().GetCurDoingTasks())
    line += fmt::format(" {}", task.taskId);
  fmt::print("{}\n", line);
}

bool Pace::Report() {
  CloseHourOfIncome();
  Scorecard card;
  const auto milestone = [&](const char* what, const std::string& name, Duration latest, Duration earliest = 0s) {
    const auto time = TimeOf(name);
    const std::string target = (earliest > 0s ? Clockface(earliest) + " to " : "by ") + Clockface(latest);
    if (time) return card.Add(what, Clockface(*time), target, *time >= earliest && *time <= latest);
    card.Add(what, "-", target, Now() > latest ? std::optional(false) : std::nullopt);
  };
  const auto overTheWholeGame = [this](bool met) {
    return met || IsCityComplete() ? std::optional(met) : std::nullopt;
  };

  fmt::print("\n");
  milestone("the tutorial's tasks", kTutorialOver, 6min);
  milestone("the bar", "Bar", 10min);
  milestone("the second block", "block 2", limits.secondBlock);
  milestone("the first reset", "reset 1", limits.firstReset);
  // A reset is worth taking when the city stands again in half the time that it took.
  if (const auto reset = TimeOf("reset 1"))
    milestone("the city rebuilt after it", "rebuilt after reset 1", *reset * 1.5);
  milestone("the last attraction", "BeachResort", limits.lastAttraction, limits.lastAttractionFrom);

  card.AddAtMost("longest lull of hour one, " + lull.note, lull.length, limits.lull);
  card.AddAtMost("longest out of reach, " + longestOutOfReach.note, longestOutOfReach.length, 20min);
  card.AddAtMost("longest rebuilding, " + slowestRebuilding.note, slowestRebuilding.length, 1h);
  card.AddAtMost("longest unfinished, " + slowestTask.note, slowestTask.length, 2h);
  card.AddAtMost("time with an empty task tab", withAnEmptyTab, 0s);
  if (limits.isLedByTasks) {
    const Duration beyond = longestSeatsBeyondTheQueue.length;
    Scorecard::Note("seats beyond the queue, " + longestSeatsBeyondTheQueue.note, Clockface(beyond),
                    "at most " + Clockface(kSeatsBeyondTheQueueAtMost), beyond <= kSeatsBeyondTheQueueAtMost);
  }
  Scorecard::Note("time with two tasks at one facility, first " + twoOnOneFacility, Clockface(withTwoOnOneFacility),
                  "at most " + Clockface(0s), withTwoOnOneFacility == 0s);
  // No player reaches this with today's tables yet, so a shortfall is shown but fails nothing.
  if (leastShareEarned) {
    Scorecard::Note(fmt::format("least share of the income earned, hour {}", leastShareHour),
                    fmt::format("{:.2f}", *leastShareEarned), fmt::format("at least {}", kFairShareEarned),
                    *leastShareEarned >= kFairShareEarned);
  }
  if (limits.isLedByTasks && heldBack > 0s) {
    const auto percent = static_cast<int>(100 * heldBackWithATask / heldBack);
    Scorecard::Note(fmt::format("a task at what held the city back, of {}", Clockface(heldBack)),
                    fmt::format("{}%", percent), fmt::format("at least {}%", kFairLead), percent >= kFairLead);
  }
  card.Add("kinds of task met", std::to_string(kindsOfTask.size()), fmt::format("all {}", kKindsOfTask),
           overTheWholeGame(kindsOfTask.size() == kKindsOfTask));

  for (int kind = 0; kind < kBottlenecks; ++kind) {
    const int percent = bottlenecks.PercentOf(static_cast<Bottleneck>(kind));
    card.Add(fmt::format("minutes with the bottleneck: {}", NameOf(static_cast<Bottleneck>(kind))),
             fmt::format("{}%", percent), fmt::format("at least {}%", kFairTurn),
             overTheWholeGame(percent >= kFairTurn));
  }
  return card.passed;
}

}  // namespace seafront
