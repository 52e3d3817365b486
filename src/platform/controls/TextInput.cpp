/*
 * Edits a text by way of the input focus and redraws the caption after each change. A click takes
 * the focus, text and keys then change the value, and losing the focus ends the editing.
 */
#include "platform/controls/TextInput.h"

#include "platform/base/Strings.h"
#include "platform/input/Input.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Label.h"

namespace seafront {
namespace {

constexpr size_t kLongestInput = 256;
constexpr float kHintAlpha = 0.5F;

}  // namespace

void TextInput::SetValue(std::string text) {
  value = std::move(text);
  Show();
}

void TextInput::SetDefaultText(std::string text) {
  defaultText = std::move(text);
  Show();
}

const Label* TextInput::Caption() const { return caption.Get(); }

void TextInput::OnClick() {
  Input::Current().Focus(this);
  editing = true;
  Show();
}

void TextInput::OnText(std::string_view text) {
  // The limit counts bytes, and a piece that would exceed it is dropped whole.
  if (value.size() + text.size() <= kLongestInput) SetValue(value + std::string(text));
}

void TextInput::OnKey(EditKey key) {
  if (key == EditKey::Enter) return Input::Current().Focus(nullptr);
  while (!value.empty() && ContinuesCharacter(value.back())) value.pop_back();
  // The loop has removed the trailing bytes of a multi-byte character; this takes its first byte,
  // so no half character remains.
  if (!value.empty()) value.pop_back();
  Show();
}

void TextInput::OnFocusLost() {
  editing = false;
  Show();
}

void TextInput::Bind(Fields& fields) {
  fields.Required("caption", caption);
  fields.Optional("value", value);
  // The hint must be taken before `Show` first overwrites the caption.
  defaultText = caption->Text();
  // Typed text must appear as it is, not be read as markup.
  caption->SetMarkup(false);
}

void TextInput::Show() {
  const bool hinting = value.empty() && !editing;
  // The bar marks the cursor on the caption only and does not enter the value.
  caption->SetText(hinting ? defaultText : value + (editing ? "|" : ""));
  Color tint = caption->Tint();
  tint.a = hinting ? kHintAlpha : 1;
  caption->SetTint(tint);
}

}  // namespace seafront
