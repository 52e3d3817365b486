/*
 * Measures the work behind the pictures: preparing draw lists, drawing whole frames, opening
 * windows, and the longest frames a player would wait for. The benches step a FullCity frame by
 * frame and pass the times to Report; where pixels are wanted, a Display draws the stepped scene.
 * CPU time of the calling thread is used for the game's own work, and wall time for the frame
 * rate, which depends on the driver's threads too.
 */
#include <map>
#include <thread>

#include "bench/Benches.h"
#include "bench/Display.h"
#include "bench/FullCity.h"
#include "bench/Timing.h"
#include "bench/WindowTour.h"
#include "platform/base/EnumNames.h"
#include "platform/desktop/FramePacer.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

constexpr int kFramesPerSecond = 60;
/// Three pictures dropped in a row are a stutter that the player sees.
constexpr double kLongestWaitMs = 50;

/// One figure for each window.
class WindowFigures {
 public:
  void Add(WindowID id, double value) {
    all.Add(value);
    ranked.emplace(value, id);
  }

  // Needs at least one added window, since the first entry is read at once. The ranking runs from
  // the largest value down, and as a multimap it keeps windows with equal times. Of 9, 7, 7 and 2
  // ms it judges the 9 and notes both 7s.
  void Print(Report& report, std::string_view what, double targetMs) const {
    constexpr int kRunnersUp = 2;
    auto place = ranked.begin();
    report.AtMost(fmt::format("{}: worst ({})", what, NameOf(place->second)), place->first, targetMs,
                  Report::kMilliseconds);
    for (int i = 0; i < kRunnersUp && ++place != ranked.end(); ++i) {
      Report::Note(fmt::format("  then {}", NameOf(place->second)), place->first, Report::kMilliseconds);
    }
    Report::Note(fmt::format("  median of {} windows", ranked.size()), all.Median(), Report::kMilliseconds);
  }

 private:
  Samples all;
  std::multimap<double, WindowID, std::greater<>> ranked;
};

void CloseAndRest(FullCity& city, WindowID id) {
  GameUIUtils::CloseWindow(id);
  city.Live(1s);
}

/// How long each frame of that many seconds takes together with its picture.
Samples TimePictures(FullCity& city, Display& display, int seconds) {
  Samples pictures;
  for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
    city.Refill();
    // Refill stays outside the timing, because landing visitors is the bench's work and not the
    // game's.
    pictures.Add(WallSeconds([&] {
      city.Step();
      display.Present();
    }));
  }
  return pictures;
}

}  // namespace

void BenchPreparing(Report& report) {
  FullCity city;
  city.Open();
  ScenePainter painter;
  Samples times;
  Samples calls;
  for (int frame = 0; frame < 30 * kFramesPerSecond; ++frame) {
    city.Refill();
    city.Step();
    size_t drawCalls = 0;
    times.Add(CpuSeconds([&] { drawCalls = painter.Paint(Display::kSize).DrawCalls(); }));
    calls.Add(static_cast<double>(drawCalls));
  }
  report.AtMost("preparing the full city's picture: mean", times.Mean(), 0.5, Report::kMilliseconds);
  Report::Note("  99th percentile", times.Quantile(0.99), Report::kMilliseconds);
  report.AtMost("its draw calls: most", calls.Worst(), 60, Report::kCount);
  city.ExpectNoErrors();
}

void BenchDrawing(Report& report) {
  Display display;
  FullCity city;
  city.Open();
  const auto rate = [&] {
    // The first second is thrown away, so that what is loaded or built on first sight does not
    // count. The next 300 frames do: a mean of 0.0125 seconds gives a rate of 80.
    TimePictures(city, display, 1);
    return 1 / TimePictures(city, display, 5).Mean();
  };
  report.AtLeast("frames a second of the full city at 540 x 960", rate(), kFramesPerSecond, Report::kCount);
  for (const WindowID id : {WindowID::BuildingView, WindowID::ShopView, WindowID::ToyNewView}) {
    WindowTour::Open(id);
    report.AtLeast(fmt::format("  under {}", NameOf(id)), rate(), kFramesPerSecond, Report::kCount);
    CloseAndRest(city, id);
  }
  city.ExpectNoErrors();
}

void BenchWindows(Report& report) {
  constexpr int kRepeats = 5;
  FullCity city;
  city.Open();
  ScenePainter().Paint(Display::kSize);  // As in the game, the fonts are loaded by now.
  WindowFigures first;
  WindowFigures again;
  for (const WindowID id : WindowTour::Stops()) {
    const auto open = [&] {
      const double seconds = CpuSeconds([&] {
        WindowTour::Open(id);
        city.Step();
      });
      // Lets the opening play out before the window is closed; neither this nor the closing is
      // timed.
      city.Live(1s);
      CloseAndRest(city, id);
      return seconds;
    };
    first.Add(id, open());
    Samples repeats;
    for (int repeat = 0; repeat < kRepeats; ++repeat) repeats.Add(open());
    again.Add(id, repeats.Median());
  }
  first.Print(report, "opening a window for the first time", 8);
  again.Print(report, "opening it again", 8);
  city.ExpectNoErrors();
}

// The time that the game's own thread works between two pictures. The driver's threads fill the pixels.
void BenchHitches(Report& report) {
  Display display;
  FullCity city;
  // Launch and not Open, since Open would run past the loading screen that is to be timed.
  city.Launch();
  display.Present();
  const auto timeFrame = [&](const std::function<void()>& action = [] {}) {
    return CpuSeconds([&] {
      action();
      city.Step();
      display.Present();
    });
  };
  const auto longestSoon = [&] {
    Samples frames;
    for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) frames.Add(timeFrame());
    return frames.Worst();
  };

  Samples loading;
  double arrival = 0;
  // At the game's own pace, because the atlases are decoded meanwhile.
  for (auto due = std::chrono::steady_clock::now(); !GameUIUtils::HasShowWindow(WindowID::MainMapView);) {
    // Each turn stores the time of the frame before and keeps the new one in arrival, so the frame
    // that brings up the map does not enter loading. Frames of 5, 7 and 180 ms leave 0, 5 and 7 in
    // loading and 180 in arrival.
    loading.Add(std::exchange(arrival, timeFrame()));
    // The due times are fixed steps from the start, so after a slow frame the wait shrinks or
    // falls away until the loop has caught up.
    std::this_thread::sleep_until(due += FramePacer::kPeriod);
  }
  Report::Note("longest frame of the loading screen", loading.Worst(), Report::kMilliseconds);
  report.AtMost("from the full loading bar to the city", arrival, 250, Report::kMilliseconds);
  report.AtMost("longest frame of the half second after", longestSoon(), kLongestWaitMs, Report::kMilliseconds);

  city.Open();
  display.Present();
  WindowFigures waits;
  for (const WindowID id : WindowTour::Stops()) {
    const double opening = timeFrame([id] { WindowTour::Open(id); });
    // The 30 frames after the opening count as well, since a window may put off some of its work
    // to them.
    waits.Add(id, std::max(opening, longestSoon()));
    CloseAndRest(city, id);
  }
  waits.Print(report, "longest frame of a first opening", kLongestWaitMs);
  city.ExpectNoErrors();
}

}  // namespace seafront
