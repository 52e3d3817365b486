#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace seafront {

/// The text with a comma for each "#", as the table may write one.
std::string WithCommas(std::string text);

/// Keeps the label on its object showing the text of a key in the current language; "#" in the text is a comma.
/// On a sprite, the text is the sprite's name. Template: `key`.
class UILocalize final : public Component {
 public:
  const std::string& Key() const { return key; }
  /// Shows the text at once. `after` runs each time the label has been given the text.
  void SetKey(std::string newKey, std::function<void()> after = {});
  void Localize();

 private:
  void Bind(Fields& fields) override;
  void OnBuilt() override;
  void OnEnable() override;
  void Start() override;

  std::string key;
  std::function<void()> action;
  bool hasStarted = false;
};

}  // namespace seafront
