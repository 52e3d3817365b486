#pragma once

#include <string>
#include <string_view>

#include "platform/base/Color.h"

namespace seafront {

/// A colour that the style sheet names (`<Constant name="inkBlue" value="#496DB6"/>`), for code that colours a widget
/// by what it shows, so that every colour of the skin stands in one place. Raises for a name that names no colour.
Color StyleColor(std::string_view name);

/// The same colour as the "RRGGBB" of a label's colour mark, "[RRGGBB]text".
std::string StyleColorMark(std::string_view name);

}  // namespace seafront
