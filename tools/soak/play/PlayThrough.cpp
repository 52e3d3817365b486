// The `play` command: the bot plays the shipped game from a new save to the last attraction, or for `--hours`.
#include <cstdio>
#include <filesystem>

#include <fmt/core.h>

#include "platform/base/Error.h"
#include "soak/Command.h"
#include "soak/play/Bot.h"

namespace seafront {
namespace {

void PlayUntil(Driver::Duration end, Game& game, Pace& pace) {
  Bot bot(game, pace);
  bot.PlayTutorial();
  while (game.host.errors.empty() && pace.Now() < end && !pace.IsCityComplete()) {
    bot.PlayARound();
    // The host notes these for tests, and would fill the memory with them.
    game.host.infos.clear();
    game.host.audio.played.clear();
  }
}

bool PlayThrough(const Settings& settings) {
  Game game;
  game.host.seed = static_cast<std::uint64_t>(settings.at("seed"));
  Pace pace(game, 1min * settings.at("trace"));
  try {
    PlayUntil(1h * settings.at("hours"), game, pace);
  } catch (const std::exception& error) {
    game.host.errors.emplace_back(error.what());
  }
  const bool keptPace = pace.Report();
  if (game.host.errors.empty()) return keptPace;

  for (const std::string& error : game.host.errors) fmt::print(stderr, "error: {}\n", error);
  const auto picture = Resources::ShippedFolder().parent_path() / "play-failure.png";
  fmt::print(stderr, "stopped after {:.0f} s of seed {}; see {}\n", pace.Now().count(), game.host.seed,
             picture.string());
  if (game.IsRunning()) Driver::Screenshot(picture);
  return false;
}

const Command kPlay("play", {{"hours", 26}, {"seed", 1}, {"trace", 0}}, PlayThrough);

}  // namespace
}  // namespace seafront
