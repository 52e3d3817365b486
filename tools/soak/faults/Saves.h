#pragma once

#include "platform/storage/KeyValueStore.h"

namespace seafront {

/// How far the player of a fault run has come.
enum class Progress { New, MidGame, Full };

/// The store as such a player left it, seconds after a `TestHost`'s clock starts. No run may be under way.
KeyValueStore::Entries MakeSave(Progress progress);

}  // namespace seafront
