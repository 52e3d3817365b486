#pragma once

#include <string>

#include "platform/input/InputHandler.h"

namespace seafront {

class Label;

/// One line of text that the player types after tapping it.
/// Template: `caption` (the label that shows it; its own text is the hint shown while nothing is typed), `value`.
class TextInput final : public InputHandler {
 public:
  const std::string& Value() const { return value; }
  void SetValue(std::string text);
  void SetDefaultText(std::string text);
  const Label* Caption() const;

  void OnClick() override;
  void OnText(std::string_view text) override;
  void OnKey(EditKey key) override;
  void OnFocusLost() override;

 private:
  void Bind(Fields& fields) override;
  void OnBuilt() override { Show(); }
  void Show();

  Ref<Label> caption;
  std::string value;
  std::string defaultText;
  bool editing = false;
};

}  // namespace seafront
