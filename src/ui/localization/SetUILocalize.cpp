/*
 * Binds a label to a key through its `UILocalize`, which is added if the label has none.
 */
#include "ui/localization/SetUILocalize.h"

#include "platform/localization/UILocalize.h"

namespace seafront {

void SetUILocalize(const Ref<Label>& label, std::string_view key, std::function<void()> after) {
  label->Object().GetOrAdd<UILocalize>().SetKey(std::string(key), std::move(after));
}

void SetUILocalize(const Ref<Label>& label, std::string_view key, std::vector<FormatArg> arguments) {
  // The callback owns the arguments and formats the label's fresh text each time; text already
  // formatted would have no "{0}" left.
  SetUILocalize(label, key,
                [label, arguments = std::move(arguments)] { label->SetText(FormatList(label->Text(), arguments)); });
}

}  // namespace seafront
