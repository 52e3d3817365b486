#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace seafront {

/// What a trial has to tell.
class Findings {
 public:
  Findings(std::string trial, std::FILE* counts) : trial(std::move(trial)), counts(counts) {}

  /// Fails the trial. The same fault is printed only once, with `when` as it was the first time.
  void Fault(const std::string& what, std::string_view when = {});
  /// Adds to a figure that is summed over all trials.
  void Count(std::string_view figure, int amount = 1);
  bool IsClean() const { return faults.empty(); }

 private:
  std::string trial;
  std::FILE* counts;
  std::set<std::string> faults;
};

/// Runs each trial in a process of its own, so that a crash or a hang is a finding and not the end of the run.
class Trials {
 public:
  using Body = std::function<void(Findings&)>;
  /// Whether a trial is meant to return, or to die of SIGKILL.
  enum class End { Returns, Killed };

  /// A trial that has had the processor for `patience` counts as hanging, however busy the machine is.
  Trials(int jobs, std::chrono::seconds patience) : jobs(jobs), patience(patience) {}

  /// Waits for a free job first. `name` opens every line about the trial, so it should say how to replay it.
  void Start(std::string name, const Body& body, End end = End::Returns);
  void AwaitAll();

  int Failures() const { return failures; }
  const std::map<std::string, int>& Figures() const { return figures; }
  int Figure(const std::string& name) const { return figures.contains(name) ? figures.at(name) : 0; }

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  struct Running {
    std::string name;
    End end;
    std::unique_ptr<std::FILE, FileCloser> counts;
  };

  [[noreturn]] void Perform(const Running& trial, const Body& body) const;
  void AwaitOne();
  void AddUp(std::FILE* counts);

  int jobs;
  std::chrono::seconds patience;
  std::map<pid_t, Running> running;
  std::map<std::string, int> figures;
  int failures = 0;
};

}  // namespace seafront
