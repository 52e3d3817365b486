/*
 * Damages one resource or save entry at a time, plays the game with it and checks how the trouble
 * is reported. RunDamage makes one mid-game save, and MakeCase derives a case from each seed. A
 * trial then restores the save, applies Inflict, and lets PlayOn launch the game, touch things at
 * random and open windows. Judge finally compares the collected errors with the case, and Trials
 * adds up the findings for the summary.
 */
#include <array>

#include "core/save/CustomPlayerPrefes.h"
#include "core/save/Datakey.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Error.h"
#include "platform/scene/Scene.h"
#include "platform/templates/Template.h"
#include "soak/Command.h"
#include "soak/faults/Damage.h"
#include "soak/faults/Monkey.h"
#include "soak/faults/Saves.h"
#include "soak/faults/Trials.h"
#include "support/Game.h"
#include "ui/windows/GameUIUtils.h"
#include "ui/windows/UIResourceDefine.h"

namespace seafront {
namespace {

constexpr int kTouchesAfterDamage = 40;
constexpr int kTouchesPerWindow = 8;
constexpr auto kLoadingTime = 4s;
/// What the standard library and the dictionaries say for a missing element. It tells nobody what to mend.
constexpr std::array kBareLibraryErrors{"::at", "_M_range_check", "Couldn't find key", "bad optional", "bad_", "std::"};

enum class Subject { Table, Template, Setting, Entry };
// Repeats set the proportions: of eight successive seeds, three damage a table, two an entry, two
// a template and one a setting.
constexpr std::array kSubjects{Subject::Table, Subject::Entry,    Subject::Template, Subject::Table,
                               Subject::Entry, Subject::Template, Subject::Table,    Subject::Setting};

/// One thing damaged, in a mid-game city.
struct Case {
  Subject subject;
  std::string name;  ///< A resource's path, or a key of the save.
  Damage damage;

  /// What an error about it must mention.
  std::string Clue() const { return subject == Subject::Entry ? "saved" : std::filesystem::path(name).stem().string(); }
};

Case DamageResource(Subject subject, std::string_view folder, std::string_view extension, auto spoil, Dice& dice) {
  const Resources resources(Resources::ShippedFolder());
  auto paths = resources.List(folder, extension);
  // Every attraction has two tables, which would crowd out the rest.
  if (!dice.OneIn(4)) {
    // The filter matches only these table names, so lists of templates and settings pass through
    // unchanged.
    std::erase_if(paths,
                  [](const auto& path) { return path.ends_with("_stages.csv") || path.ends_with("_queue.csv"); });
  }
  const std::string path = dice.Pick(paths);
  return {subject, path, spoil(resources.Read(path).value(), dice)};
}

/// Either the cipher text is damaged, or the value inside it.
Case DamageEntry(const KeyValueStore::Entries& save, Dice& dice) {
  // The save holds hashed keys, which cannot be turned back into names. So the name of each
  // Datakey is hashed and looked up, and only those present can be picked.
  std::vector<std::string> keys;
  for (int key = kEnumRange<Datakey>.first; key <= kEnumRange<Datakey>.second; ++key) {
    const std::string name(NameOf(static_cast<Datakey>(key)));
    if (save.contains(CustomPlayerPrefes::MD5TheKey(name))) keys.push_back(name);
  }
  const std::string key = dice.Pick(keys);
  const std::string entry = CustomPlayerPrefes::MD5TheKey(key);
  if (dice.OneIn(5)) {
    Damage damage = DamageBytes(save.at(entry), dice);
    // Reverses what DamageBytes says of a missing or empty text: here only a non-empty cipher text
    // counts as unreadable, so Judge does not insist on an error for an absent entry.
    damage.unreadable = damage.text && !damage.text->empty();
    return {Subject::Entry, key, damage};
  }

  TestHost host;
  host.store.Restore(save);
  // CustomPlayerPrefes is given no host, so it depends on this Runtime, which must exist first and
  // outlast it. The host is declared before both, as it has to be destroyed last.
  const Runtime run(host.AsHost());
  CustomPlayerPrefes preferences;
  Damage damage = DamageValue(preferences.GetValue(key, ""), dice);
  damage.description = "decrypted, " + damage.description;
  damage.unreadable = false;
  if (damage.text) {
    // Saving encrypts the damaged value again, and the store then yields the cipher text that
    // Inflict can write as it is. The description still speaks of the decrypted value.
    preferences.Save(key, *damage.text);
    damage.text = *host.store.Find(entry);
  }
  return {Subject::Entry, key, damage};
}

Case MakeCase(int seed, const KeyValueStore::Entries& save) {
  Dice dice(seed);
  // The subject follows from the seed alone, not from the dice, so neighbouring seeds are sure to
  // vary it: 15 % 8 is 7, a setting. Seeds are never negative, as the command line rejects such
  // numbers.
  const Subject subject = kSubjects.at(seed % kSubjects.size());
  switch (subject) {
    case Subject::Table: return DamageResource(subject, "CSV", ".csv", DamageTable, dice);
    case Subject::Template:
      return DamageResource(subject, dice.OneIn(8) ? "Prefabs" : "Windows", ".xml", DamageTemplate, dice);
    case Subject::Setting: return DamageResource(subject, "Config", ".json", DamageValue, dice);
    default: return DamageEntry(save, dice);
  }
}

void Inflict(const Case& damaged, TestHost& host) {
  // A damage without text is passed on as it is, standing for a missing resource.
  if (damaged.subject != Subject::Entry) return host.resources.Override(damaged.name, damaged.damage.text);
  // The case keeps the plain key for its description, so it is hashed here to find the entry.
  const std::string entry = CustomPlayerPrefes::MD5TheKey(damaged.name);
  damaged.damage.text ? host.store.Set(entry, *damaged.damage.text) : host.store.Erase(entry);
}

/// Whether the window is made from that template. One that no longer loads must be.
bool IsMadeFrom(WindowID id, const std::string& file) try {
  // Template paths carry no extension: "Windows/A.xml" is compared as "Windows/A".
  const std::string path = file.substr(0, file.rfind('.'));
  if (UIResourceDefine::TemplatePath(id) == path) return true;
  const Template* window = Template::Load(UIResourceDefine::TemplatePath(id));
  return window != nullptr && window->Includes().contains(path);
} catch (const std::exception&) {
  return true;
}

/// Starts the game as `main` would. One that gives up must leave the save as it found it.
void Launch(Game& game, Findings& findings) {
  const KeyValueStore::Entries before = game.host.store.All();
  try {
    game.Launch();
  } catch (const std::exception&) {
    if (game.host.store.All() != before) findings.Fault("the start gave up and changed the save");
    // Passed on to PlayOn, whose handler adds the message to the errors that Judge reads.
    throw;
  }
}

/// Plays with the damage. What `main` would print before it gives up counts as a logged error.
void PlayOn(Game& game, const Case& damaged, Dice& dice, Findings& findings) try {
  Monkey monkey(game, dice);
  Launch(game, findings);
  game.Wait(kLoadingTime);
  for (int touch = 0; touch < kTouchesAfterDamage; ++touch) monkey.Touch();

  std::vector windows{WindowID::BuildingView, WindowID::ManagerView, WindowID::ShopView, WindowID::HotelView};
  if (damaged.subject == Subject::Template) {
    windows.assign(UIResourceDefine::windowPrefabPath.begin(), UIResourceDefine::windowPrefabPath.end());
    std::erase_if(windows, [&](WindowID id) { return !IsMadeFrom(id, damaged.name); });
    // One window is enough when several include the template. If none does, the list stays empty
    // and the loop below opens nothing.
    if (windows.size() > 1) windows = {dice.Pick(windows)};
  }
  for (const WindowID id : windows) {
    Scene::Current().Top().Guard([id] { GameUIUtils::ShowWindow(id); });
    game.Wait(300ms);
    for (int touch = 0; touch < kTouchesPerWindow; ++touch) monkey.Touch();
    Scene::Current().Top().Guard([id] { GameUIUtils::CloseWindow(id); });
  }
  game.Quit();
} catch (const std::exception& error) {
  game.host.errors.emplace_back(error.what());
}

void Judge(const Case& damaged, const std::vector<std::string>& errors, Findings& findings) {
  // A silent run is not a fault, since the damage may be harmless or never met; it is only
  // counted.
  if (errors.empty()) return findings.Count("unnoticed");
  findings.Count("reported");
  const auto mentions = [](const std::string& error, std::string_view text) { return error.find(text) != error.npos; };
  const std::string clue = damaged.Clue();
  // One error with the clue settles the case, even if others are vague. A named case also counts
  // as reported, so the two figures overlap.
  if (std::ranges::any_of(errors, [&](const auto& error) { return mentions(error, clue); })) {
    return findings.Count("named");
  }
  if (damaged.damage.unreadable) findings.Fault("no error names it; the first is: " + errors.front());
  // Reached only when nothing named the damage. Only the first error is examined, as later ones
  // may merely follow from it; a text such as "map::at" is a fault even for readable damage.
  if (std::ranges::any_of(kBareLibraryErrors, [&](const char* text) { return mentions(errors.front(), text); })) {
    findings.Fault("the error does not say what is wrong: " + errors.front());
  }
}

/// Each case has the next seed, which chooses what is damaged and how.
bool RunDamage(const Settings& settings) {
  // Made once and restored in each trial, so all cases start from the same city.
  const KeyValueStore::Entries save = MakeSave(Progress::MidGame);
  // The casts cannot overflow, as Command limits settings to 2e9.
  const int firstSeed = static_cast<int>(settings.at("seed"));
  const int count = static_cast<int>(settings.at("count"));
  Trials trials(static_cast<int>(settings.at("jobs")), 30s);
  for (int i = 0; i < count; ++i) {
    const int seed = firstSeed + i;
    const Case damaged = MakeCase(seed, save);
    // The name doubles as the arguments that repeat this one case, which works because the seed
    // and the save determine it.
    const auto name =
        fmt::format("damage --seed {} --count 1 ({}: {})", seed, damaged.name, damaged.damage.description);
    trials.Start(name, [&](Findings& findings) {
      Game game;
      game.host.store.Restore(save);
      game.MoveClock(10min);
      // Comes after Restore, because it edits the store that Restore has just filled, and before
      // the launch inside PlayOn.
      Inflict(damaged, game.host);
      // New dice with the same seed make the play repeatable, however many draws MakeCase used.
      Dice dice(seed);
      PlayOn(game, damaged, dice, findings);
      // Has to come before Judge, which would otherwise count this error as a report of the
      // damage.
      game.host.TakeError("the window needs a");  // It was opened without the context that its opener would give.
      Judge(damaged, game.host.errors, findings);
    });
  }
  // The figures below are complete only once all trials have ended.
  trials.AwaitAll();
  fmt::print("{} cases: {} logged an error ({} naming the file or the save), {} played on without one; {} failed\n",
             count, trials.Figure("reported"), trials.Figure("named"), trials.Figure("unnoticed"), trials.Failures());
  return trials.Failures() == 0;
}

// Constructing this registers the command. By default it covers seeds 1 to 1000.
const Command kDamage("damage", {{"count", 1000}, {"seed", 1}, {"jobs", 3}}, RunDamage);

}  // namespace
}  // namespace seafront
