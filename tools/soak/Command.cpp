/*
 * Keeps the registry of soak commands and turns command-line words into their settings.
 * Constructing a Command registers it; Run then parses the arguments over a copy of the defaults
 * and calls the stored function.
 */
#include "soak/Command.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include <fmt/core.h>

#include "platform/base/Error.h"

namespace seafront {
namespace {

std::map<std::string, const Command*>& Registry() {
  // A static inside the function is built on first use, so commands in other source files can
  // register during start-up in whatever order those files are initialised.
  static std::map<std::string, const Command*> commands;
  return commands;
}

bool ReadAmount(std::string_view text, double& amount) {
  constexpr double kLargest = 2e9;  // So that every setting fits an int.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), amount);
  // The whole text must be a number: "7x" stops early and fails. NaN fails both comparisons, and
  // infinity exceeds the limit.
  return error == std::errc() && end == text.end() && amount >= 0 && amount <= kLargest;
}

}  // namespace

Command::Command(std::string name, Settings defaults, std::function<bool(const Settings&)> run)
    : name(std::move(name)), defaults(std::move(defaults)), run(std::move(run)) {
  // The registry keeps this address, so the object must stay where it is. A second command of the
  // same name would not replace the first.
  Registry().emplace(this->name, this);
}

const std::map<std::string, const Command*>& Command::All() { return Registry(); }

bool Command::Run(std::span<char*> arguments) const try {
  return run(Parse(arguments));
} catch (const std::exception& error) {
  fmt::print(stderr, "{}: {}\n", name, error.what());
  return false;
}

std::string Command::Usage() const {
  std::string usage = name;
  for (const auto& [setting, value] : defaults) usage += fmt::format(" [--{} {}]", setting, value);
  return usage;
}

Settings Command::Parse(std::span<char*> arguments) const {
  Settings settings = defaults;
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const std::string option = arguments[i];
    const auto setting = option.starts_with("--") ? settings.find(option.substr(2)) : settings.end();
    // The middle test keeps a trailing option without a value from reading past the end.
    if (setting == settings.end() || i + 1 == arguments.size() || !ReadAmount(arguments[i + 1], setting->second)) {
      Raise("bad option {}\nusage: {}", option, Usage());
    }
  }
  return settings;
}

}  // namespace seafront
