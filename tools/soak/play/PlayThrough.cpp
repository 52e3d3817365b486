// The `play` and `newcomer` commands: a player plays the shipped game from a new save to the last attraction, or for
// `--hours`.
#include <cstdio>
#include <filesystem>

#include <fmt/core.h>

#include "platform/base/Error.h"
#include "soak/Command.h"
#include "soak/play/Bot.h"
#include "soak/play/Follower.h"

namespace seafront {
namespace {

void PlayUntil(Driver::Duration end, Game& game, Player& player, const Pace& pace) {
  player.PlayTutorial();
  while (game.host.errors.empty() && pace.Now() < end && !pace.IsCityComplete()) {
    player.PlayARound();
    // The host notes these for tests, and would fill the memory with them.
    game.host.infos.clear();
    game.host.audio.played.clear();
  }
}

template <class Kind>
bool PlayThrough(const Settings& settings, const Pace::Limits& limits) {
  Game game;
  game.host.seed = static_cast<std::uint64_t>(settings.at("seed"));
  Pace pace(game, limits, 1min * settings.at("trace"));
  try {
    Kind player(game, pace);
    PlayUntil(1h * settings.at("hours"), game, player, pace);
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

const Settings kSettings{{"hours", 26}, {"seed", 1}, {"trace", 0}};
const Command kPlay("play", kSettings,
                    [](const Settings& settings) { return PlayThrough<Bot>(settings, Pace::kBotLimits); });
const Command kNewcomer("newcomer", kSettings, [](const Settings& settings) {
  return PlayThrough<Follower>(settings, Pace::kNewcomerLimits);
});

}  // namespace
}  // namespace seafront
