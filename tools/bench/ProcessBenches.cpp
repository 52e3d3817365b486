#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "bench/Benches.h"
#include "bench/Display.h"
#include "bench/FullCity.h"
#include "bench/Timing.h"
#include "bench/WindowTour.h"
#include "platform/base/Error.h"
#include "platform/storage/SqliteStore.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

void AppearInNewProcess() {
  const pid_t child = fork();
  if (child == 0) {
    std::ignore = std::freopen("/dev/null", "w", stdout);
    std::ignore = std::freopen("/dev/null", "w", stderr);
    execl("/proc/self/exe", "seafront_bench", std::string(kAppearArgument).c_str(), nullptr);
    _exit(EXIT_FAILURE);
  }
  if (int status = 0; waitpid(child, &status, 0) != child || status != 0) Raise("the game does not start");
}

/// A line of the kernel's account of this process, in bytes.
double MemoryFigure(std::string_view name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(name)) return std::stod(line.substr(name.size() + 1)) * 1024;
  }
  Raise("the system does not tell {}", name);
}

/// Ten minutes in which every window is opened, drawn and closed.
void PlayARound(FullCity& city, Display& display) {
  const double end = Time::Now() + 10 * 60;
  for (const WindowID id : WindowTour::Stops()) {
    WindowTour::Open(id);
    city.Live(1s);
    display.Present();
    GameUIUtils::CloseWindow(id);
    city.Live(1s);
  }
  city.Live(Driver::Duration(end - Time::Now()));
  display.Present();
  // The harness's own notes are not the game's memory.
  city.host.infos.clear();
  city.host.audio.played.clear();
}

}  // namespace

void BenchStart(Report& report) {
  constexpr int kStarts = 5;
  FullCity city;
  city.Open();
  const std::filesystem::path home = city.host.device.info.dataFolder;
  {
    SqliteStore disk(home / "seafront/save.db");
    for (const auto& [key, value] : city.host.store.All()) disk.Set(key, value);
  }
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Samples starts;
  for (int start = 0; start < kStarts; ++start) starts.Add(WallSeconds(AppearInNewProcess));
  report.AtMost("from start to first picture: median", starts.Median(), 500, Report::kMilliseconds);
  Report::Note("  worst", starts.Worst(), Report::kMilliseconds);
}

void BenchMemory(Report& report) {
  constexpr int kRoundsAnHour = 6;
  Display display;
  FullCity city;
  city.Open();
  const auto afterHours = [&](int hours) {
    for (int round = 0; round < hours * kRoundsAnHour; ++round) PlayARound(city, display);
    return MemoryFigure("VmRSS");
  };
  const double early = afterHours(1);
  const double late = afterHours(3);
  Report::Note("memory after an hour, every window opened each ten minutes", early, Report::kMegabytes);
  report.AtMost("growth in three more hours", late - early, 5, Report::kMegabytes);
  report.AtMost("most memory at any time", MemoryFigure("VmHWM"), 400, Report::kMegabytes);
  city.ExpectNoErrors();
}

}  // namespace seafront
