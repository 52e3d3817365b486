#pragma once

namespace seafront {

/// What keeps the city from serving more visitors.
enum class Bottleneck { Billboard, Lanes, Rooms, Seats };
constexpr int kBottlenecks = 4;

/// Read off the map as a player would: a full hotel, cars backed up at the booths, a full queue at the attraction that
/// charges most. With none of these, the city could take more cars.
Bottleneck BottleneckNow();

}  // namespace seafront
