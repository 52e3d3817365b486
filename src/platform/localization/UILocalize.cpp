/*
 * Turns a key into text through Localization and gives it to the label, input or sprite on the
 * same object. Localize does the work for every trigger: a new key, building, starting, enabling
 * and a change of language.
 */
#include "platform/localization/UILocalize.h"

#include "platform/controls/TextInput.h"
#include "platform/localization/Localization.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

std::string WithCommas(std::string text) {
  std::ranges::replace(text, '#', ',');
  return text;
}

void UILocalize::SetKey(std::string newKey, std::function<void()> after) {
  key = std::move(newKey);
  action = std::move(after);
  Localize();
}

void UILocalize::Localize() {
  auto* label = Object().TryGet<Label>();
  // A label without a key uses its initial text as the key, and keeps it for later languages.
  if (key.empty() && label != nullptr) key = label->Text();
  const std::string text = WithCommas(Localization::Get(key));
  if (text.empty()) return;

  if (label != nullptr) {
    auto* input = Object().InParents<TextInput>();
    input != nullptr && input->Caption() == label ? input->SetDefaultText(text) : label->SetText(text);
    // Runs a copy, because the callback may call SetKey and replace the action while it runs.
    if (const auto after = action) after();
  } else if (auto* sprite = Object().TryGet<Sprite>()) {
    sprite->SetSpriteName(text);
    sprite->MakePixelPerfect();
  }
}

void UILocalize::Bind(Fields& fields) { fields.Optional("key", key); }

// Layout code may measure the label before its first frame.
void UILocalize::OnBuilt() {
  // The check keeps an unknown key from being logged this early.
  if (Localization::Exists(key)) Localize();
}

void UILocalize::OnEnable() {
  // Before Start this does nothing, since Start localizes anyway.
  if (hasStarted) Localize();
}

void UILocalize::Start() {
  hasStarted = true;
  Localize();
}

}  // namespace seafront
