/*
 * Measures what only a whole process shows: the time from start to first picture, and the memory
 * held after hours of play. BenchStart writes a full city's save to a data folder, points the
 * environment at it and starts this executable again for each sample. BenchMemory plays on in its
 * own process and reads the kernel's figures for it. Those cover everything the process has done,
 * so the bench relies on having one to itself.
 */
#include <malloc.h>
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
#include "platform/scene/Scene.h"
#include "platform/storage/SqliteStore.h"
#include "platform/text/GlyphAtlas.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

void AppearInNewProcess() {
  const pid_t child = fork();
  if (child == 0) {
    std::ignore = std::freopen("/dev/null", "w", stdout);
    std::ignore = std::freopen("/dev/null", "w", stderr);
    // Replaces the forked copy with a fresh run of the same executable. The string is there
    // because execl needs a closing null, which a string_view does not promise. The next line is
    // reached only when execl fails.
    execl("/proc/self/exe", "seafront_bench", std::string(kAppearArgument).c_str(), nullptr);
    _exit(EXIT_FAILURE);
  }
  if (int status = 0; waitpid(child, &status, 0) != child || status != 0) Raise("the game does not start");
}

/// A line of the kernel's account of this process, in bytes.
double MemoryFigure(std::string_view name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // Turns "VmRSS:   2048 kB" into 2097152: the + 1 skips the colon, stod skips the blanks and
    // stops at the unit, and the kernel's kB are 1024 bytes.
    if (line.starts_with(name)) return std::stod(line.substr(name.size() + 1)) * 1024;
  }
  Raise("the system does not tell {}", name);
}

/// Where the memory goes: what the parts hold by their own count, and the rest as the system and malloc tell it.
void PrintBreakdown(const FullCity& city, const Display& display) {
  const struct mallinfo2 heap = mallinfo2();
  const TextureCache::Usage textures = display.TextureMemory();
  const size_t glyphPage = Runtime::Get<GlyphAtlas>().Pixels()->bytes.size();
  size_t store = 0;
  for (const auto& [key, value] : city.host.store.All()) store += key.size() + value.size();
  size_t objects = 0;
  Scene::Current().Top().ForEach(Inactive::Include, [&objects](Node& /*node*/) { ++objects; });
  // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so the
  // heap in use is the sum.
  const double heapInUse = static_cast<double>(heap.uordblks + heap.hblkhd);
  const double counted =
      static_cast<double>(textures.pictureBytes + textures.decodingBytes + glyphPage + textures.otherBytes + store);
  const double files = MemoryFigure("RssFile");

  Report::Note("  code and data of the libraries, and the fonts", files, Report::kMegabytes);
  Report::Note(fmt::format("  the driver's copies of {} pictures, with their halvings", textures.pictures),
               static_cast<double>(textures.pictureBytes), Report::kMegabytes);
  Report::Note("  decoded pages on their way to the driver", static_cast<double>(textures.decodingBytes),
               Report::kMegabytes);
  Report::Note("  the glyph page and the driver's copy", static_cast<double>(glyphPage + textures.otherBytes),
               Report::kMegabytes);
  Report::Note("  the store's entries", static_cast<double>(store), Report::kKilobytes);
  Report::Note(fmt::format("  the scene's {} objects, the tables and the rest of the heap", objects),
               heapInUse - counted, Report::kMegabytes);
  // The rows down to this one add up to VmRSS: the row before has the counted parts taken out of
  // the heap, and this one has the files and the whole heap taken out. The row after is a part of
  // this one and no further amount.
  Report::Note("  the rest: stacks, the driver's compiled shaders, malloc's spare",
               MemoryFigure("VmRSS") - files - heapInUse, Report::kMegabytes);
  Report::Note("    of which malloc keeps free", static_cast<double>(heap.fordblks), Report::kMegabytes);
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
  // Fills up what the tour has left of the ten minutes. When nothing is left, Live returns at
  // once.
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
    // The block destroys this store before the first started game opens the file.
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
  // Runs on from the first hour, so this is the state after four. What the first hour's openings
  // loaded and kept is in the early figure already and does not count as growth.
  const double late = afterHours(3);
  Report::Note("memory after an hour, every window opened each ten minutes", early, Report::kMegabytes);
  report.AtMost("growth in three more hours", late - early, 5, Report::kMegabytes);
  report.AtMost("most memory at any time", MemoryFigure("VmHWM"), 250, Report::kMegabytes);
  Report::Note("memory after the four hours, by what holds it", late, Report::kMegabytes);
  PrintBreakdown(city, display);
  city.ExpectNoErrors();
}

}  // namespace seafront
