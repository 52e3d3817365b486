#pragma once

namespace seafront {

/// The goods in which rewards and costs are given.
enum class ItemType { Cash = 1, GoldBrick = 2, Box1 = 3, Box2 = 4, Box3 = 5, Box4 = 6, Diamonds = 7 };

/// Whether the goods have a counter in the top bar.
constexpr bool IsCurrency(ItemType type) { return type == ItemType::Cash || type == ItemType::GoldBrick; }

}  // namespace seafront
