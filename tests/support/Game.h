#pragma once

#include <optional>

#include "app/Application.h"
#include "support/Driver.h"
#include "ui/windows/WindowID.h"

namespace seafront {

/// The whole game with no display, for play tests, the gallery and the long runs. It asserts nothing itself.
/// Set `host` up first (device, screen, store, tables), then `Launch`.
class Game : public Driver {
 public:
  /// Starts the process and runs its first frame.
  void Launch();
  /// Closes the game as the player does.
  void Quit();
  /// Ends the process with no quit hook; what was not flushed is lost.
  void Kill();
  bool IsRunning() const { return application.has_value(); }
  /// The same store, and the clock moved on by `away` (or back, when it is below zero).
  void QuitAndRestart(Duration away = 0s);
  void KillAndRestart(Duration away = 0s);
  /// Quits, starts again and waits for the main screen.
  void ComeBack(Duration away = 0s);
  /// Leaves the game in the background, with no frames, and returns to it.
  void Suspend(Duration away);
  /// Moves the device's clock alone.
  void MoveClock(Duration by);

  static bool IsOpen(WindowID id);
  void RunUntilOpen(WindowID id);

 protected:
  Engine& RunningEngine() override;

 private:
  std::optional<Application> application;
};

}  // namespace seafront
