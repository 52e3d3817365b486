#include "platform/templates/StyleColor.h"

#include "platform/base/Error.h"
#include "platform/base/Runtime.h"
#include "platform/templates/TemplateExpander.h"

namespace seafront {

namespace {

constexpr size_t kMarkDigits = 6;

/// The text of the constant, which must be "#" and six or eight hex digits.
std::string_view ColorText(std::string_view name) {
  const std::string* value = Runtime::Get<TemplateExpander>().Constant(name);
  const bool isColor = value != nullptr && (value->size() == kMarkDigits + 1 || value->size() == kMarkDigits + 3) &&
                       Color::Parse(*value);
  if (!isColor) Raise("Styles.xml has no colour \"{}\"", name);
  return *value;
}

}  // namespace

Color StyleColor(std::string_view name) { return *Color::Parse(ColorText(name)); }

std::string StyleColorMark(std::string_view name) { return std::string(ColorText(name).substr(1, kMarkDigits)); }

}  // namespace seafront
