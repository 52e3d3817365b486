#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

namespace seafront {

/// The numbers given to a command, as in `--seed 7`, by their names without the dashes.
using Settings = std::map<std::string, double>;

/// One kind of long run. A `const Command` at namespace scope is all it takes to add one.
struct Command {
  /// `defaults` are the settings it knows. `run` prints what it finds and says whether all was well.
  Command(std::string name, Settings defaults, std::function<bool(const Settings&)> run);

  /// By name.
  static const std::map<std::string, const Command*>& All();

  /// Runs with `arguments` laid over the defaults. An exception is printed and counts as a failure.
  bool Run(std::span<char*> arguments) const;
  std::string Usage() const;

 private:
  Settings Parse(std::span<char*> arguments) const;

  std::string name;
  Settings defaults;
  std::function<bool(const Settings&)> run;
};

}  // namespace seafront
