#pragma once

#include <optional>

#include "core/base/BuildingType.h"
#include "core/messages/MessageBody.h"
#include "platform/base/Color.h"
#include "platform/templates/StyleColor.h"

namespace seafront {

/// How the blocks of the map and their attractions belong together.
class Blocks {
 public:
  /// The tint of a block that is on offer but not bought.
  static Color Unbought() { return StyleColor("plotUnbought"); }

  /// The facility that a message names first, by type or by id.
  static BuildingType NamedIn(const MessageBody& body);
  /// An attraction's place in the lists that have an entry for each.
  static size_t IndexOf(BuildingType type);
  static BuildingType AttractionAt(size_t index);
  /// The number of the block that an attraction beyond the first block stands on.
  static int CityOf(BuildingType type);
  /// The attraction of the block that is bought next; none when the player has them all.
  static std::optional<BuildingType> Next();
  /// Whether the map offers that block: the second at once, a later one when the block before it has its attraction.
  static bool IsNextOnOffer();
  /// The seconds until the block's countdown ends; zero or less when none runs.
  static std::int64_t CountdownLeft(BuildingType type);
};

}  // namespace seafront
