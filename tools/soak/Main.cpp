/*
 * Looks up a registered command and turns its result into the exit code; an unknown name prints
 * the usage of all commands and fails.
 */
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "soak/Command.h"

/// Runs the command named by the first argument, or with no argument all of them.
int main(int argc, char** argv) {
  // Line buffering shows progress as it happens, even when the output goes to a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const auto& commands = seafront::Command::All();
  if (argc == 1) {
    bool passed = true;
    for (const auto& [name, command] : commands) {
      fmt::print("== {}\n", name);
      // Unlike &&, this operator still runs the command after an earlier failure.
      passed &= command->Run({});
    }
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (const auto chosen = commands.find(argv[1]); chosen != commands.end()) {
    return chosen->second->Run({argv + 2, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  fmt::print(stderr, "usage: seafront_soak [COMMAND], where COMMAND is one of\n");
  for (const auto& [name, command] : commands) fmt::print(stderr, "  {}\n", command->Usage());
  return EXIT_FAILURE;
}
