/*
 * Runs the chosen benches one after another, each in a forked child, and turns their results into
 * one exit code. A child's Report stays in the child; only the exit status tells the parent
 * whether the targets were met. With the appear argument the same executable runs the game up to
 * its first picture instead, which is how the start bench launches it.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fmt/core.h>

#include "app/DesktopGame.h"
#include "bench/Benches.h"

namespace seafront {
namespace {

struct Bench {
  std::string_view name;
  void (*run)(Report&);
};

constexpr std::array kBenches{
    Bench{"cash", BenchCash},       Bench{"logic", BenchLogic},     Bench{"routes", BenchRoutes},
    Bench{"saving", BenchSaving},   Bench{"windows", BenchWindows}, Bench{"preparing", BenchPreparing},
    Bench{"drawing", BenchDrawing}, Bench{"hitches", BenchHitches}, Bench{"start", BenchStart},
    Bench{"memory", BenchMemory},
};

bool RunHere(const Bench& bench) {
  try {
    Report report;
    bench.run(report);
    return report.AllMet();
  } catch (const std::exception& error) {
    fmt::print("  FAILED: {}\n", error.what());
    return false;
  }
}

/// In a process of its own, so that it finds no cache warm and no memory taken.
bool RunApart(const Bench& bench) {
  fmt::print("{}\n", bench.name);
  const pid_t child = fork();
  // Without _exit the child would run on into the parent's loop and start the remaining benches
  // itself.
  if (child == 0) _exit(RunHere(bench) ? EXIT_SUCCESS : EXIT_FAILURE);
  int status = 0;
  if (waitpid(child, &status, 0) == child && WIFEXITED(status)) return status == 0;
  fmt::print("  FAILED: it crashed\n");
  return false;
}

int RunBenches(const std::vector<std::string_view>& names) {
  const auto isKnown = [](std::string_view name) { return std::ranges::count(kBenches, name, &Bench::name) > 0; };
  if (!std::ranges::all_of(names, isKnown)) {
    fmt::print(stderr, "usage: seafront_bench [NAME...], where a NAME is one of\n");
    for (const Bench& bench : kBenches) fmt::print(stderr, "  {}\n", bench.name);
    return EXIT_FAILURE;
  }
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  bool allMet = true;
  for (const Bench& bench : kBenches) {
    // The table sets the order, so "logic cash" runs cash first, and a name given twice runs once.
    // RunApart stands left of && so that a bench still runs after an earlier one has failed.
    if (names.empty() || std::ranges::count(names, bench.name) > 0) allMet = RunApart(bench) && allMet;
  }
  if (double load = 0; getloadavg(&load, 1) == 1) {
    fmt::print("load average {:.1f} on {} processors\n", load, sysconf(_SC_NPROCESSORS_ONLN));
  }
  return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace seafront

/// Runs the benches that the arguments name, or all of them. Fails when a target is missed.
int main(int argc, char** argv) {
  // Line buffering matters when the output is a pipe or a file: _exit does not flush, so lines
  // still in a child's buffer would be lost.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (argc == 2 && argv[1] == seafront::kAppearArgument) {
    seafront::DesktopGame game;
    game.Appear();
    _exit(EXIT_SUCCESS);
  }
  return seafront::RunBenches({argv + 1, argv + argc});
}
