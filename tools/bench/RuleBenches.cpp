/*
 * Times the rules of the game without drawing: reading the cash, stepping a full city, finding
 * routes and committing the save. Short calls are repeated by the benchmark library through
 * CpuSecondsPerCall, while frames and commits are timed one by one so that the slow ones show.
 */
#include <benchmark/benchmark.h>

#include "bench/Benches.h"
#include "bench/FullCity.h"
#include "bench/Timing.h"
#include "city/buildings/BuildingManager.h"
#include "city/visitors/PeopleManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "platform/base/Error.h"
#include "platform/navigation/NavigationMap.h"
#include "platform/storage/SqliteStore.h"

namespace seafront {
namespace {

Samples TimeFrames(int visitors) {
  // Two minutes at 60 frames a second make 7200 samples, enough to leave some 70 frames above the
  // 99th percentile.
  constexpr int kFrames = 2 * 60 * 60;
  FullCity city(visitors);
  city.Open();
  Samples frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    city.Refill();
    frames.Add(CpuSeconds([&city] { city.Step(); }));
  }
  city.ExpectNoErrors();
  return frames;
}

}  // namespace

void BenchCash(Report& report) {
  FullCity city;
  city.Open();
  // DoNotOptimize keeps the compiler from dropping a read whose result nobody uses.
  const double read = CpuSecondsPerCall([] { benchmark::DoNotOptimize(CommonDataHandler::Instance().Cash()); });
  report.AtMost("a read of the saved cash", read, 3, Report::kMicroseconds);
}

void BenchLogic(Report& report) {
  const Samples usual = TimeFrames(FullCity::kUsualVisitors);
  report.AtMost("a frame with 14 buildings, 300 visitors, five full lanes: mean", usual.Mean(), 0.1,
                Report::kMilliseconds);
  report.AtMost("  99th percentile", usual.Quantile(0.99), 1, Report::kMilliseconds);
  Report::Note("  worst", usual.Worst(), Report::kMilliseconds);
  const Samples crowded = TimeFrames(10 * FullCity::kUsualVisitors);
  // A ratio, so the speed of the machine largely cancels out. Work that grows evenly with the
  // crowd gives about 10; comparing every visitor with every other would near 100.
  report.AtMost("ten times the visitors", crowded.Mean() / usual.Mean(), 12, Report::kTimes);
}

void BenchRoutes(Report& report) {
  FullCity city;
  city.Open();
  const std::vector<Vec2>& doors = InstanceManager::PeopleManager().BuildingReleasePosList();
  const std::vector<Vec2>& goals = InstanceManager::BuildingManager().ReferencePoint();
  const double all = CpuSecondsPerCall([&] {
    for (const Vec2 door : doors) {
      for (const Vec2 goal : goals) {
        NavigationMap::Current()->FindPath(door, goal, [](const std::vector<Vec2>& route) {
          // A search that fails may end early and look fast, so it raises instead of counting.
          if (route.empty()) Raise("a visitor finds no way");
        });
      }
    }
  });
  // One timed call asks for every pair, so 4 doors and 14 goals would make it 56 routes.
  const double route = all / static_cast<double>(doors.size() * goals.size());
  report.AtMost("a route, from any door to any attraction: mean", route, 50, Report::kMicroseconds);
}

void BenchSaving(Report& /*report*/) {
  constexpr int kCommits = 100;
  FullCity city;
  city.Open();
  SqliteStore disk(city.host.device.info.dataFolder / "save.db");
  Samples commits;
  for (int commit = 0; commit < kCommits; ++commit) {
    city.Live(10s);
    for (const auto& [key, value] : city.host.store.All()) disk.Set(key, value);
    // Wall time, because waiting for the disk uses no CPU time. The entries are set beforehand and
    // stay out of the figure.
    commits.Add(WallSeconds([&disk] { disk.Commit(); }));
  }
  Report::Note("a commit to disk, as every ten seconds: median", commits.Median(), Report::kMilliseconds);
  Report::Note("  99th percentile", commits.Quantile(0.99), Report::kMilliseconds);
}

}  // namespace seafront
