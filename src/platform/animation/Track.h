#pragma once

#include <functional>

namespace seafront {

class Fields;

/// Shows one property of one object at a time of its clip.
using Track = std::function<void(float time)>;

/// Reads `<Track target property keys/>`; `length` grows to the time of its last key.
Track ReadTrack(Fields& fields, float& length);

}  // namespace seafront
