#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace seafront {

/// A choice among named entries. It holds the choice only: a window shows the entries and sets it.
/// Template: `items`, `value`.
class PopupList final : public Component {
 public:
  enum class Notify { No, Yes };

  /// The list that last called `MakeCurrent`; raises when there is none.
  static PopupList& Current();
  void MakeCurrent();

  const std::vector<std::string>& Items() const { return items; }
  const std::string& Value() const { return value; }
  void SetValue(std::string item, Notify notify = Notify::Yes);
  /// Replaces the listener that hears every notifying `SetValue`, changed or not.
  void OnChange(std::function<void(const std::string&)> listener) { onChange = std::move(listener); }

 private:
  void Bind(Fields& fields) override;

  std::vector<std::string> items;
  std::string value;
  std::function<void(const std::string&)> onChange;
};

}  // namespace seafront
