/*
 * Runs the game until the player quits, and turns a std::exception from start-up or play into a
 * message and a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "app/DesktopGame.h"
#include "platform/desktop/DesktopLoop.h"

int main() {
  try {
    seafront::DesktopLoop::CatchQuitSignals();
    seafront::DesktopGame game;
    game.Appear();
    game.Play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Seafront cannot run: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
