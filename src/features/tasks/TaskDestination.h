#pragma once

#include "config/progression/ChallengeConfigModel.h"

namespace seafront::inline Challenge {

/// Takes the player to where the task is done: opens its window, or points the camera at its place. For a building or
/// a block that is still out of reach, as after a city reset, that is the next step on the way to it.
void GoToTask(const ChallengeConfigModel& row);

}  // namespace seafront::inline Challenge
