/*
 * Takes times in seconds and sums up samples of them. CpuSeconds counts only the calling thread's
 * work, WallSeconds counts waiting and other threads too, and CpuSecondsPerCall lets the benchmark
 * library repeat a call too short to time once.
 */
#include "bench/Timing.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <numeric>

#include <benchmark/benchmark.h>

namespace seafront {
namespace {

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Keeps a benchmark's result instead of printing it.
class ResultKeeper final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& /*context*/) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    // The accumulated time covers all iterations of the run: 0.5 seconds over 250000 of them make
    // 2 microseconds a call.
    secondsPerCall = runs.front().cpu_accumulated_time / static_cast<double>(runs.front().iterations);
  }

  double secondsPerCall = 0;
};

}  // namespace

double CpuSeconds(const std::function<void()>& work) {
  const double start = ThreadSeconds();
  work();
  return ThreadSeconds() - start;
}

double WallSeconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double CpuSecondsPerCall(const std::function<void()>& work) {
  benchmark::RegisterBenchmark("work", [&work](benchmark::State& state) {
    for ([[maybe_unused]] const auto turn : state) work();
  });
  ResultKeeper result;
  benchmark::RunSpecifiedBenchmarks(&result);
  // The registered lambda refers to this call's work, and a later call would run it again beside
  // its own.
  benchmark::ClearRegisteredBenchmarks();
  return result.secondsPerCall;
}

double Samples::Mean() const { return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size()); }

double Samples::Quantile(double share) const {
  std::vector<double> sorted = values;
  std::ranges::sort(sorted);
  // Takes the nearest sample and does not interpolate: of 100 values, a share of 0.99 gives index
  // 98, the second largest. Needs at least one sample.
  return sorted.at(std::lround(share * static_cast<double>(sorted.size() - 1)));
}

}  // namespace seafront
