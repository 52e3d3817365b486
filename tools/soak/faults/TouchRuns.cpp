/*
 * Splits a number of random touches into rounds, each a trial in its own process with its own seed
 * and starting save. A round launches the game, alternates touches with inspections and occasional
 * interruptions, and ends by finding the way back to the main screen and quitting. Unsound
 * balances join the errors that the game logs in host.errors, and ReportErrors turns both into
 * findings. After the last round, the figures summed over the processes tell which windows were
 * reached.
 */
#include <cmath>

#include <fmt/format.h>

#include "core/base/InstanceManager.h"
#include "core/wallet/GameDataManager.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Error.h"
#include "screens/tutorial/GuideManager.h"
#include "soak/Command.h"
#include "soak/faults/Monkey.h"
#include "soak/faults/Saves.h"
#include "soak/faults/Trials.h"
#include "support/Newcomer.h"
#include "ui/windows/GameUIUtils.h"
#include "ui/windows/UIManagerBase.h"
#include "ui/windows/UIResourceDefine.h"

namespace seafront {
namespace {

constexpr int kTouchesPerRound = 1000;
constexpr int kTouchesPerInterruption = 300;
constexpr int kMostTutorialSteps = 2000;
constexpr std::array kStartingPoints{Progress::New, Progress::MidGame, Progress::Full};
// The last absence is negative, for a clock that stands earlier on return.
constexpr std::array<Driver::Duration, 7> kAbsences{0s, 20s, 6min, 3h, 25h, 200h, -2h};

/// Random touches on one save, with quits, kills and absences between them.
class TouchRound {
 public:
  TouchRound(int seed, const KeyValueStore::Entries& save, Findings& findings) : dice(seed), findings(findings) {
    // The seed and the save must be in place before Play launches the game.
    game.host.seed = seed;
    game.host.store.Restore(save);
    game.MoveClock(1min);
  }

  void Play(int touches) {
    game.Launch();
    AwaitCity();
    for (touch = 1; touch <= touches; ++touch) {
      // Chance alone would spend the whole round on the tutorial's first steps.
      if (IsInTutorial() && dice.OneIn(4)) FollowTutorial();
      monkey.Touch();
      Inspect();
      // About three interruptions in a full round of 1000 touches.
      if (dice.OneIn(kTouchesPerInterruption)) Interrupt();
    }
    FindWayBack();
    game.Quit();
    ReportErrors();
    // Counted last, so a round that raises or dies adds no touches to the sum.
    findings.Count("touches", touches);
  }

 private:
  static bool IsInTutorial() { return InstanceManager::GuideManager().CurrentGuideIndex() < GuideManager::kAllSteps; }

  void AwaitCity() { game.RunUntilOpen(WindowID::MainMapView); }

  void FollowTutorial() {
    newcomer.TouchWhatIsAsked();
    game.Wait(500ms);
  }

  void Interrupt() {
    // Not always: a restart must also catch windows and animations unawares.
    if (!IsInTutorial() && dice.OneIn(3)) FindWayBack();
    const Driver::Duration away = dice.Pick(kAbsences);
    // The game gets a new seed for what follows, while the dice go on with their own sequence.
    // Both depend on the round's seed alone, so a replay matches.
    ++game.host.seed;
    // One chance in three each for a quit, a kill and a suspension.
    switch (dice.Range(0, 3)) {
      case 0: game.QuitAndRestart(away); break;
      case 1: game.KillAndRestart(away); break;
      default: game.Suspend(away);
    }
    AwaitCity();
    findings.Count("interruptions");
    Inspect();
  }

  void FindWayBack() {
    // Does nothing once the tutorial is over. ReturnToMainScreen needs it finished, hence the
    // order.
    for (int step = 0; IsInTutorial(); ++step) {
      if (step == kMostTutorialSteps)
        Raise("the tutorial makes no end, in {}", NameOf(GameUIUtils::GetCurrentTopWindow()));
      // The newcomer knows only the tutorial's own windows.
      if (dice.OneIn(4) && GameUIUtils::GetCurrentTopWindow() != WindowID::MainView) monkey.TryToLeave();
      FollowTutorial();
    }
    monkey.ReturnToMainScreen();
    findings.Count("ways back");
    Inspect();
  }

  void Inspect() {
    const GameDataManager& wallet = GameDataManager::Instance();
    // Infinity and NaN are unsound as well, and are reported under the same messages.
    const auto isSound = [](double balance) { return std::isfinite(balance) && balance >= 0; };
    if (!isSound(wallet.CashCount().number)) game.host.errors.emplace_back("the cash is negative");
    if (wallet.GlodBrickCount() < 0) game.host.errors.emplace_back("the gold is negative");
    if (!isSound(wallet.DiamondsCount())) game.host.errors.emplace_back("the diamonds are negative");
    for (const WindowID id : UIManagerBase::CurrentLinkedListWindowID()) {
      // Each window is counted once a round, however often it opens. PrintWindows relies on this
      // to read the figure as a number of rounds.
      if (reached.insert(id).second) findings.Count(NameOf(id));
    }
    ReportErrors();
  }

  void ReportErrors() {
    // Empties the list, so that the next inspection does not meet the same errors again.
    for (const std::string& error : std::exchange(game.host.errors, {})) {
      findings.Fault(error, fmt::format("touch {} ({})", touch, monkey.LastTouch()));
    }
  }

  Game game;
  Dice dice;
  // The monkey and the newcomer hold references to the members above, which must therefore be
  // declared first.
  Monkey monkey{game, dice};
  Newcomer newcomer{game};
  Findings& findings;
  std::set<WindowID> reached;
  int touch = 0;
};

void PrintWindows(const Trials& trials) {
  const Resources resources(Resources::ShippedFolder());
  std::vector<std::string> reached;
  std::vector<std::string> missed;
  for (const WindowID id : UIResourceDefine::windowPrefabPath) {
    // Windows without a shipped template are left out, so that they are not listed as missed.
    if (id == WindowID::Loading || !resources.Read(UIResourceDefine::TemplatePath(id) + ".xml")) continue;
    const std::string name(NameOf(id));
    const int rounds = trials.Figure(name);
    rounds > 0 ? reached.push_back(fmt::format("{} {}", name, rounds)) : missed.push_back(name);
  }
  fmt::print("windows reached, and in how many rounds: {}\n", fmt::join(reached, ", "));
  fmt::print("windows not reached: {}\n", fmt::join(missed, ", "));
}

/// Each round has the next seed, which also chooses its save.
bool RunTouches(const Settings& settings) {
  std::map<Progress, KeyValueStore::Entries> saves;
  Trials trials(static_cast<int>(settings.at("jobs")), 300s);
  int seed = static_cast<int>(settings.at("seed"));
  // A count of 2500 from seed 1 gives rounds of 1000, 1000 and 500 touches with seeds 1, 2 and 3.
  for (int left = static_cast<int>(settings.at("count")); left > 0; left -= kTouchesPerRound, ++seed) {
    // Seed 1 starts from MidGame, 2 from Full and 3 from New. Replaying one seed alone thus finds
    // the same save.
    const Progress progress = kStartingPoints.at(seed % kStartingPoints.size());
    // Made in the parent on first use. The forked rounds inherit it, and later rounds with the
    // same start reuse it.
    if (!saves.contains(progress)) saves[progress] = MakeSave(progress);
    const int touches = std::min(left, kTouchesPerRound);
    trials.Start(fmt::format("touches --seed {} --count {} ({})", seed, touches, NameOf(progress)),
                 [&](Findings& findings) { TouchRound(seed, saves.at(progress), findings).Play(touches); });
  }
  trials.AwaitAll();
  PrintWindows(trials);
  fmt::print("{} touches, {} quits, kills and absences, {} ways back to the main screen; {} rounds failed\n",
             trials.Figure("touches"), trials.Figure("interruptions"), trials.Figure("ways back"), trials.Failures());
  return trials.Failures() == 0;
}

const Command kTouches("touches", {{"count", 100'000}, {"seed", 1}, {"jobs", 3}}, RunTouches);

}  // namespace
}  // namespace seafront
