#pragma once

#include <optional>
#include <string>

#include "soak/faults/Dice.h"

namespace seafront {

/// A text after something has gone wrong with it.
struct Damage {
  std::optional<std::string> text;  ///< None: it is gone.
  std::string description;
  /// Whether no reader can make sense of it. Otherwise it is well formed and only says something absurd.
  bool unreadable = false;
};

Damage DamageTable(const std::string& table, Dice& dice);
Damage DamageTemplate(const std::string& xml, Dice& dice);
/// For JSON and for a single number.
Damage DamageValue(const std::string& json, Dice& dice);
/// What a bad disk or a cut-off copy does to any text.
Damage DamageBytes(const std::string& text, Dice& dice);

}  // namespace seafront
