#pragma once

union SDL_Event;

namespace seafront {

class DesktopWindow;
class Engine;

/// Runs a game in its window: hands it the player's input, 60 frames a second and as many pictures as there is time
/// for.
class DesktopLoop {
 public:
  /// From now on SIGINT, SIGTERM and SIGHUP end `Run` instead of the process.
  static void CatchQuitSignals();

  DesktopLoop(DesktopWindow& window, Engine& engine) : window(window), engine(engine) {}

  /// Returns, after the engine's quit hooks, when the window is closed or a quit signal has come.
  void Run();

 private:
  void Handle(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event) const;
  void HandleFinger(const SDL_Event& event) const;
  void SetFocus(bool value);

  DesktopWindow& window;
  Engine& engine;
  bool closed = false;
  bool focused = true;
};

}  // namespace seafront
