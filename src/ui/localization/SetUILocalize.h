#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Format.h"
#include "platform/widgets/Label.h"

namespace seafront {

/// Shows the key's text on the label, now and after every change of language. `after` runs each time it is shown.
void SetUILocalize(const Ref<Label>& label, std::string_view key, std::function<void()> after = {});
/// The same, with the arguments in place of the text's "{0}", "{1}" and so on.
void SetUILocalize(const Ref<Label>& label, std::string_view key, std::vector<FormatArg> arguments);

template <class First, class... Rest>
requires(std::convertible_to<First, FormatArg> &&
         !std::invocable<First>) void SetUILocalize(const Ref<Label>& label, std::string_view key, const First& first,
                                                    const Rest&... rest) {
  SetUILocalize(label, key, std::vector<FormatArg>{FormatArg(first), FormatArg(rest)...});
}

}  // namespace seafront
