/*
 * Starts, ends and restarts one Application over a host that outlives it, so committed store
 * entries and the clock's time carry over from run to run. Quit calls the engine's quit hook and
 * then shares Kill's teardown.
 */
#include "support/Game.h"

#include "platform/base/Error.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {

void Game::Launch() {
  if (IsRunning()) Raise("the game is already running");
  host.store.Commit();  // What the test has put there was saved by an earlier run.
  application.emplace(host.AsHost());
  Step();
}

void Game::Quit() {
  RunningEngine().Quit();
  Kill();
}

void Game::Kill() {
  application.reset();
  // Comes after the reset, so that anything written to the store during the teardown is dropped
  // too.
  host.store.DropUncommitted();
}

void Game::QuitAndRestart(Duration away) {
  Quit();
  MoveClock(away);
  Launch();
}

void Game::KillAndRestart(Duration away) {
  Kill();
  MoveClock(away);
  Launch();
}

void Game::ComeBack(Duration away) {
  QuitAndRestart(away);
  RunUntilOpen(WindowID::MainView);
}

void Game::Suspend(Duration away) {
  RunningEngine().SetFocus(false);
  // No frame runs between the two focus changes, so the absence reaches the game as one jump of
  // the clock.
  MoveClock(away);
  RunningEngine().SetFocus(true);
  Step();
}

void Game::MoveClock(Duration by) { host.clock.now += std::chrono::round<std::chrono::milliseconds>(by); }

bool Game::IsOpen(WindowID id) { return GameUIUtils::HasShowWindow(id); }

void Game::RunUntilOpen(WindowID id) {
  RunUntil([id] { return IsOpen(id); });
}

Engine& Game::RunningEngine() {
  if (!IsRunning()) Raise("the game has not been launched");
  return *application;
}

}  // namespace seafront
