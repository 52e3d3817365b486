/*
 * Parses attribute text for the types that need no template and reports failure through the
 * returned bool, with the vector overload building on the number parser.
 */
#include "platform/templates/FieldValues.h"

namespace seafront {

bool ParseField(std::string_view text, bool& value) {
  value = text == "true";
  return value || text == "false";
}

bool ParseField(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool ParseField(std::string_view text, Vec2& value) {
  text = Trimmed(text);
  const size_t gap = text.find_first_of(kWhiteSpace);
  // A third number fails: for "1 2 3" y gets "2 3", which the number parser does not use up.
  return ParseField(text.substr(0, gap), value.x) &&
         ParseField(gap == std::string_view::npos ? text : Trimmed(text.substr(gap)), value.y);
}

bool ParseField(std::string_view text, Color& value) {
  const auto parsed = Color::Parse(text);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

}  // namespace seafront
