/*
 * Runs bodies in forked processes and judges them by how they end. The child limits itself, runs
 * the body and leaves with an exit code. Its figures go to a temporary file opened before the
 * fork, which the parent reads once it has reaped the child. Faults go straight to stderr.
 */
#include "soak/faults/Trials.h"

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

#include "platform/base/Error.h"

namespace seafront {
namespace {

/// How a trial's process ends when it is not by a signal. The sanitizers end it with 1.
enum ExitCode { kClean = 0, kFaultsPrinted = 70, kOutOfMemory = 71 };

constexpr long kMostKilobytes = 2'000'000;
constexpr timeval kMemoryCheckInterval{.tv_usec = 50'000};
/// A process that waits for ever uses no processor time. It gets this many times its patience by the clock.
constexpr int kWaitingFactor = 30;

/// Polled, because the address sanitizer does not survive a limit on the address space.
void CheckMemory(int /*signal*/) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  if (usage.ru_maxrss > kMostKilobytes) _exit(kOutOfMemory);
}

void LimitThisProcess(std::chrono::seconds patience) {
  const auto seconds = static_cast<rlim_t>(patience.count());
  // With a patience of 300 s, SIGXCPU comes after 300 s of processor time and SIGKILL a second
  // later. The alarm below comes after 9000 s by the clock.
  const rlimit processorTime{seconds, seconds + 1};
  const rlimit noCoreFile{};
  setrlimit(RLIMIT_CPU, &processorTime);
  setrlimit(RLIMIT_CORE, &noCoreFile);
  alarm(seconds * kWaitingFactor);

  std::signal(SIGPROF, CheckMemory);
  const itimerval timer{kMemoryCheckInterval, kMemoryCheckInterval};
  // This timer counts processor time, so an idle process is not checked.
  setitimer(ITIMER_PROF, &timer, nullptr);
}

std::string DescribeEnd(int status) {
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    return signal == SIGXCPU || signal == SIGALRM ? "HANGS" : fmt::format("CRASHED ({})", strsignal(signal));
  }
  switch (WEXITSTATUS(status)) {
    // AwaitOne asks about a clean exit only when the trial was meant to be killed.
    case kClean: return "was not killed";
    case kFaultsPrinted: return "FAILED";
    case kOutOfMemory: return "TAKES ALL MEMORY";
    default: return "CRASHED";
  }
}

}  // namespace

void Findings::Fault(const std::string& what, std::string_view when) {
  if (faults.insert(what).second) fmt::print(stderr, "{}{}{}: {}\n", trial, when.empty() ? "" : ", ", when, what);
}

void Findings::Count(std::string_view figure, int amount) {
  fmt::print(counts, "{} {}\n", amount, figure);
  // Neither SIGKILL nor _exit flushes the buffer, so an unflushed figure would be lost.
  std::fflush(counts);
}

void Trials::Start(std::string name, const Body& body, End end) {
  while (std::ssize(running) >= std::max(1, jobs)) AwaitOne();
  Running trial{std::move(name), end, {std::tmpfile(), {}}};
  const pid_t process = trial.counts ? fork() : -1;
  if (process < 0) Raise("cannot start a process");
  // Perform never returns, so only the parent goes on to book the trial.
  if (process == 0) Perform(trial, body);
  running.emplace(process, std::move(trial));
}

void Trials::AwaitAll() {
  while (!running.empty()) AwaitOne();
}

void Trials::Perform(const Running& trial, const Body& body) const {
  LimitThisProcess(patience);
  Findings findings(trial.name, trial.counts.get());
  try {
    body(findings);
  } catch (const std::exception& error) {
    findings.Fault(error.what());
  }
  // Skips the exit handlers and static destructors that the child has inherited from the parent.
  _exit(findings.IsClean() ? kClean : kFaultsPrinted);
}

void Trials::AwaitOne() {
  int status = 0;
  const auto done = running.extract(wait(&status));
  // Also reached when wait fails, since its -1 is no key in the map.
  if (done.empty()) Raise("a trial's process is lost");
  const Running& trial = done.mapped();
  AddUp(trial.counts.get());
  if (trial.end == End::Killed ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL : status == 0) return;
  fmt::print(stderr, "{}: {}\n", trial.name, DescribeEnd(status));
  ++failures;
}

void Trials::AddUp(std::FILE* counts) {
  // The child shares the file's offset, which stands at the end after its writes.
  if (std::fseek(counts, 0, SEEK_SET) != 0) Raise("a trial's output cannot be read");
  std::array<char, 256> figure{};
  // A line such as "1 commits kept" adds 1 to "commits kept". The width of 255 leaves room for the
  // terminating zero.
  for (int amount = 0; std::fscanf(counts, "%d %255[^\n]", &amount, figure.data()) == 2;) {
    figures[figure.data()] += amount;
  }
}

}  // namespace seafront
