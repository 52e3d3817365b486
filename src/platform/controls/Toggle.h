#pragma once

#include <functional>
#include <vector>

#include "platform/input/InputHandler.h"

namespace seafront {

/// A switch that a tap flips. In a group, a tap only switches on, and that switches the others off.
/// Template: `on`, `group` (a name), `whenOn` and `whenOff` (the objects that show in each state).
class Toggle final : public InputHandler {
 public:
  bool Value() const { return on; }
  void SetValue(bool value);
  /// Replaces the listener that hears every change.
  void OnChange(std::function<void()> listener) { onChange = std::move(listener); }

  void OnClick() override { SetValue(!on || !group.empty()); }

 private:
  void Bind(Fields& fields) override;
  void OnBuilt() override { Show(); }
  void Show();
  void Notify() const;

  bool on = false;
  std::string group;
  std::vector<Ref<Node>> whenOn;
  std::vector<Ref<Node>> whenOff;
  std::function<void()> onChange;
};

}  // namespace seafront
