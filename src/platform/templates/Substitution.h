#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace seafront {

using TemplateValues = std::map<std::string, std::string, std::less<>>;

/// Replaces `$name` and `${name}` by that value, `${2 * name + 1}` by the result (+ - * / % and brackets, with `//`
/// dividing to a whole number) and `$$` by a dollar sign. Raises on an unknown name or a malformed sum.
std::string Substitute(std::string_view text, const TemplateValues& values);

}  // namespace seafront
