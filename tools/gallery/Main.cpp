/*
 * Plays the chosen shots, each in a forked child, and reports how many went well. main() parses
 * the options, picks and sorts the shots, then either lists them or hands them to TakeAll(). A
 * child writes its pictures to the folder and its errors to stderr; the parent learns only its
 * exit status. Bad options and unusable choices are thrown as exceptions, which main() prints
 * before it returns a failure.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <span>
#include <thread>

#include <fmt/core.h>

#include "gallery/Gallery.h"
#include "platform/base/Error.h"
#include "platform/templates/FieldValues.h"
#include "ui/localization/LanguagesType.h"

namespace seafront {
namespace {

constexpr const char* kUsage =
    "usage: seafront_gallery [--language German] [--screen 1080x2340] [--width 540] [--out FOLDER] [--list] [NAME...]";

struct Options {
  LanguagesType language = LanguagesType::English;
  Vec2 screen{1080, 1920};
  int width = 540;
  std::filesystem::path folder = "build/gallery";
  std::string variant;  ///< Keeps the pictures of other languages and screens apart.
  bool list = false;
  std::vector<std::string> filters;
};

Options ParseOptions(std::span<char*> arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string argument = arguments[i];
    if (!argument.starts_with("--")) {
      options.filters.push_back(argument);
      continue;
    }
    if (argument == "--list") {
      options.list = true;
      continue;
    }
    // The options from here on take a value, so the index moves on to it. With no argument left
    // the value is empty and `valid` starts out false, which is what turns down an --out without a
    // folder.
    std::string value = ++i < arguments.size() ? arguments[i] : "";
    bool valid = !value.empty();
    if (argument == "--language") {
      options.variant += "." + value;
      valid = ParseField(value, options.language) && options.language != LanguagesType::Max;
    } else if (argument == "--screen") {
      // Kept before the x is replaced: "1080x2340" adds ".1080x2340" to the file names, then
      // becomes "1080 2340" for ParseField. With --language German in front, the variant is
      // ".German.1080x2340".
      options.variant += "." + value;
      std::ranges::replace(value, 'x', ' ');
      valid = ParseField(value, options.screen) && options.screen.x >= 1 && options.screen.y >= 1;
    } else if (argument == "--width") {
      valid = ParseField(value, options.width) && options.width > 0;
    } else if (argument == "--out") {
      options.folder = value;
    } else {
      valid = false;
    }
    if (!valid) Raise("bad option {}\n{}", argument, kUsage);
  }
  return options;
}

std::vector<Shot> ChosenShots(const Options& options) {
  std::vector<Shot> shots = Shots::All();
  // A shot stays if its name contains at least one of the filters; without filters all stay.
  std::erase_if(shots, [&](const Shot& shot) {
    const auto matches = [&](const std::string& filter) { return shot.name.find(filter) != std::string::npos; };
    return !options.filters.empty() && std::ranges::none_of(options.filters, matches);
  });
  if (shots.empty()) Raise("no shot has such a name");
  std::ranges::sort(shots, {}, &Shot::name);
  // Sorting has put equal names side by side. Twins would write to the same picture files, perhaps
  // at the same time.
  const auto twin = std::ranges::adjacent_find(shots, {}, &Shot::name);
  if (twin != shots.end()) Raise("two shots are named {}", twin->name);
  return shots;
}

/// A shot that goes wrong still leaves its picture, which shows how far it came.
bool Take(const Shot& shot, const Options& options) {
  Studio game(options.folder / (shot.name + options.variant), options.width);
  game.host.screenSize = options.screen;
  game.host.device.info.language = kLanguageCodes.at(static_cast<size_t>(options.language));
  if (options.language == LanguagesType::ChineseTraditional) game.host.device.info.country = "TW";
  // The language goes into both the device and the saved settings, and must be there before the
  // shot launches the game.
  game.host.store.Set("Language", std::string(NameOf(options.language)));
  const auto attempt = [&game](const auto& action) {
    try {
      action();
    } catch (const std::exception& error) {
      game.host.errors.emplace_back(error.what());
    }
  };
  attempt([&] { shot.play(game); });
  attempt([&] { game.Finish(); });

  auto& errors = game.host.errors;
  // Only neighbours are folded, so A, A, B, A becomes A, B, A. This shortens the list when
  // pictures in a row report the same text.
  errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
  for (const std::string& error : errors) fmt::print(stderr, "{}: {}\n", shot.name, error);
  return errors.empty();
}

/// Each shot gets a process of its own, since only one run can exist in a process at a time.
int TakeAll(const std::vector<Shot>& shots, const Options& options) {
  std::filesystem::create_directories(options.folder);
  std::map<pid_t, std::string> running;
  size_t failures = 0;
  const auto awaitOne = [&] {
    int status = 0;
    // When wait() fails it returns -1, which is no key of the map, so the extracted node is empty.
    const auto done = running.extract(wait(&status));
    if (done.empty()) Raise("a shot's process is lost");
    if (status == 0) return;
    fmt::print(stderr, "{}: {}\n", done.mapped(), WIFSIGNALED(status) ? "CRASHED" : "FAILED");
    ++failures;
  };
  for (const Shot& shot : shots) {
    // hardware_concurrency() may return 0. Without the lower bound of 1, the first pass would wait
    // for a child while none is running.
    if (running.size() >= std::max(1U, std::thread::hardware_concurrency())) awaitOne();
    const pid_t process = fork();
    if (process < 0) Raise("cannot start a process");
    // _exit() ends the child without the static destructors and the buffered output that it
    // inherited from the parent.
    if (process == 0) _exit(Take(shot, options) ? EXIT_SUCCESS : EXIT_FAILURE);
    running[process] = shot.name;
  }
  while (!running.empty()) awaitOne();
  fmt::print("{} of {} shots are in {}\n", shots.size() - failures, shots.size(), options.folder.string());
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace seafront

int main(int argc, char** argv) try {
  const auto options = seafront::ParseOptions({argv + 1, argv + argc});
  const auto shots = seafront::ChosenShots(options);
  // The list is printed after the choice, so --list obeys the filters too.
  if (!options.list) return seafront::TakeAll(shots, options);
  for (const auto& shot : shots) fmt::print("{}\n", shot.name);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
