#pragma once

namespace seafront {

/// The kinds of card box. The numbers are the ids of the chest table.
enum class ChestBoxType { CommonTpye = 1, RareType = 2, EpicType = 3, LegendType = 4 };

/// A kind of card box as the box window is asked for it; numbered like `ChestBoxType`.
enum class NewToyChoiceType { Common = 1, Rare = 2, Epic = 3, Legend = 4 };

/// The capsule machines: the special one, the legendary one and the free one.
enum class ToyLotteryType { Common = 0, Special = 1, Free = 2 };

inline namespace Toy {

enum class ToyRarityType {
  Common_Rarity = 1,
  Special_Rarity = 2,  ///< Shown as epic.
  Legent_Rarity = 3,
  Limit_Rarity = 4,
};

enum class ToyMainType {
  Building_Toy = 14,
  Service_Toy = 15,
  Safe_Toy = 16,
  Visitor_Toy = 17,
  Video_Toy = 18,
  Limited_Toy = 19,
};

enum class ChoiceToyState {
  Active = 1,              ///< Owned.
  NoActive_Builded = 2,    ///< Not owned, but a box can bring it.
  NoActive_NoBuilded = 3,  ///< Not owned, and its building does not stand.
};

}  // namespace Toy
}  // namespace seafront
