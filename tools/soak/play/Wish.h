#pragma once

#include <string>
#include <vector>

#include "soak/play/BottleneckGauge.h"

namespace seafront {

/// Something that cash buys, as a player weighs it.
struct Wish {
  enum class Place { Attraction, Hotel, TollStation, Market, Map, Reset };

  Place place{};
  int attraction = 0;  ///< The id, where the place is an attraction.
  std::string button;
  double price = 0;
  double burden = 0;  ///< What must be saved up for it and earned back by it. The lightest wish comes first.

  bool IsSoldWith(const Wish& other) const { return place == other.place && attraction == other.attraction; }
};

/// All that is for sale, the most wanted first: what pays for itself soonest, with a leaning to what the tasks ask for.
std::vector<Wish> ListWishes(Bottleneck bottleneck);

}  // namespace seafront
