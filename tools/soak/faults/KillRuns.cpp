#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <ctime>

#include "core/save/CustomPlayerPrefes.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Error.h"
#include "platform/storage/SqliteStore.h"
#include "soak/Command.h"
#include "soak/faults/Monkey.h"
#include "soak/faults/Saves.h"
#include "soak/faults/Trials.h"
#include "support/Game.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

/// Only a write flushes, and the count of the time played is written once a second.
constexpr double kMostSecondsLost = CustomPlayerPrefes::AUTO_SAVE_TO_DISK_INTERVAL + 1.1;
constexpr int kLatestKillFrame = 1200;
/// After so many kills the player has spent all, and begins again with the first save.
constexpr int kKillsPerSave = 10;
constexpr auto kTimeBetweenStarts = 10min;

size_t Digest(const KeyValueStore& store) {
  std::string all;
  for (const auto& [key, value] : store.All()) all.append(key).append(1, '\0').append(value).append(1, '\0');
  return std::hash<std::string>()(all);
}

/// What a process notes about its saving, in memory that outlives it.
struct Journal {
  std::atomic<size_t> committed;   ///< The digest of the store at the last commit that returned.
  std::atomic<size_t> committing;  ///< The same, unless a commit is under way.
  std::atomic<int> commits;
  std::atomic<double> secondsUnsaved;

  struct Unmapper {
    void operator()(Journal* journal) const { munmap(journal, sizeof(Journal)); }
  };
  static std::unique_ptr<Journal, Unmapper> Shared() {
    void* memory = mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) Raise("cannot share memory");
    return {new (memory) Journal(), {}};
  }
};

/// Has the system send SIGKILL, wherever the process then is.
void KillAfter(std::chrono::nanoseconds delay) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  const auto [seconds, nanoseconds] = std::div(delay.count() + 1, std::nano::den);
  const itimerspec when{.it_value = {seconds, nanoseconds}};
  timer_t timer{};
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) {
    Raise("cannot set a timer");
  }
}

/// The real save file, with a journal of its commits.
class WitnessedStore final : public SqliteStore {
 public:
  WitnessedStore(const std::filesystem::path& file, Journal& journal) : SqliteStore(file), journal(journal) {
    journal.committed = journal.committing = Digest(*this);
    journal.secondsUnsaved = 0;
  }

  /// The kill falls so far into the next commit, going by how long the last one took.
  void DieInNextCommit(double share) { fatalShare = share; }

 private:
  void Persist(const std::set<std::string>& changedKeys) override {
    journal.committing = Digest(*this);
    if (fatalShare) KillAfter(std::chrono::round<std::chrono::nanoseconds>(lastDuration * *fatalShare));
    const auto start = std::chrono::steady_clock::now();
    SqliteStore::Persist(changedKeys);
    lastDuration = std::chrono::steady_clock::now() - start;
    journal.committed = journal.committing.load();
    ++journal.commits;
  }

  Journal& journal;
  std::optional<double> fatalShare;
  std::chrono::nanoseconds lastDuration = 1ms;
};

/// The game over the save file, buying and touching until it is killed.
class Victim final : public Driver {
 public:
  Victim(int seed, const std::filesystem::path& file, Journal& journal)
      : dice(seed), journal(journal), store(file, journal), commitsSeen(journal.commits) {
    host.seed = seed;
  }

  [[noreturn]] void Play() {
    Host device = host.AsHost();
    device.store = &store;
    application.emplace(device);
    RunUntil([] { return GameUIUtils::HasShowWindow(WindowID::MainView); });
    for (;;) dice.OneIn(10) ? Buy() : monkey.Touch();
  }

 private:
  /// Asked before every frame, which is when the one before has ended.
  Engine& RunningEngine() override {
    if (!host.errors.empty()) Raise("{}", host.errors.front());
    if (std::exchange(commitsSeen, journal.commits) != journal.commits) {
      if (journal.committed != Digest(store)) Raise("a commit was made before its frame had ended");
      savedAt = Time::Now();
    }
    journal.secondsUnsaved = Time::Now() - savedAt;
    if (Time::Frame() == fatalFrame) {
      dice.OneIn(2) ? store.DieInNextCommit(dice.Unit()) : KillAfter(dice.Range(0, 3000) * 1us);
    }
    return *application;
  }

  void Buy() {
    constexpr std::array kFacilities{WindowID::BuildingView, WindowID::HotelView, WindowID::TollStationView};
    if (GameUIUtils::GetCurrentTopWindow() != WindowID::MainView) return;
    const WindowID window = dice.Pick(kFacilities);
    GameUIUtils::ShowWindow(window);
    Wait(500ms);
    const std::string button = std::string(NameOf(window)) + "/Buy";
    if (CanTap(button)) Hold(button, dice.Range(0, 1500) * 1ms);
  }

  Dice dice;
  Monkey monkey{*this, dice};
  Journal& journal;
  WitnessedStore store;
  std::optional<Application> application;
  int fatalFrame = dice.Range(0, kLatestKillFrame);
  int commitsSeen;
  double savedAt = 0;
};

void WriteSaveFile(const std::filesystem::path& file, const KeyValueStore::Entries& save) {
  SqliteStore store(file);
  store.Clear();
  for (const auto& [key, value] : save) store.Set(key, value);
}

/// The start after a kill, over a copy of what the file holds.
void CheckSurvivor(Game& game, const std::filesystem::path& file, const Journal& journal, Findings& findings) {
  const SqliteStore store(file);
  const size_t found = Digest(store);
  if (journal.committed != journal.committing) {
    findings.Count(found == journal.committing ? "commits kept" : "commits undone");
  }
  if (found != journal.committed && found != journal.committing) findings.Fault("the file holds no frame's end");
  if (journal.secondsUnsaved > kMostSecondsLost) {
    findings.Fault(fmt::format("{:.1f} s of play are lost", journal.secondsUnsaved.load()));
  }

  game.host.store.Restore(store.All());
  game.Launch();
  Dice dice(1);
  Monkey(game, dice).ReturnToMainScreen();
  for (const std::string& error : game.host.errors) findings.Fault(error);
}

bool RunKills(const Settings& settings) {
  const KeyValueStore::Entries save = MakeSave(Progress::MidGame);
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("seafront-kills-{}", getpid());
  const auto file = folder / "save.db";
  const auto journal = Journal::Shared();
  const int firstSeed = static_cast<int>(settings.at("seed"));
  const int count = static_cast<int>(settings.at("count"));
  Trials trials(1, 120s);
  double mostLost = 0;
  for (int kill = 0; kill < count; ++kill) {
    const int earlier = kill % kKillsPerSave;
    const int seed = firstSeed + kill;
    if (earlier == 0) WriteSaveFile(file, save);
    const std::string name = fmt::format("kills --seed {} --count {}", seed - earlier, earlier + 1);
    const auto play = [&](Findings& /*findings*/) {
      Victim victim(seed, file, *journal);
      victim.host.clock.now += kTimeBetweenStarts * (2 * earlier + 1);
      victim.Play();
    };
    trials.Start(name, play, Trials::End::Killed);
    trials.Start(name + ", the start after", [&](Findings& findings) {
      Game game;
      game.MoveClock(kTimeBetweenStarts * (2 * earlier + 2));
      CheckSurvivor(game, file, *journal, findings);
    });
    trials.AwaitAll();
    mostLost = std::max(mostLost, journal->secondsUnsaved.load());
  }
  std::filesystem::remove_all(folder);

  const int kept = trials.Figure("commits kept");
  const int undone = trials.Figure("commits undone");
  fmt::print(
      "{} kills among {} commits; {} fell inside one ({} kept whole, {} undone); at most {:.1f} s lost; {} failed\n",
      count, journal->commits.load(), kept + undone, kept, undone, mostLost, trials.Failures());
  return trials.Failures() == 0;
}

const Command kKills("kills", {{"count", 200}, {"seed", 1}}, RunKills);

}  // namespace
}  // namespace seafront
