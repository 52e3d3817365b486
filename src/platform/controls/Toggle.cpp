/*
 * Flips a switch, shows the objects of its state and tells its listener, taking a group's other
 * toggles along when it goes on.
 */
#include "platform/controls/Toggle.h"

#include "platform/scene/Scene.h"
#include "platform/templates/Fields.h"

namespace seafront {

// Every toggle of the group has its new state before any listener hears of it.
void Toggle::SetValue(bool value) {
  if (on == value) return;
  std::vector<Toggle*> changed;
  if (value && !group.empty()) {
    // Inactive toggles are searched too, or a hidden one could stay on beside this one.
    changed = Scene::Current().Top().AllInChildren<Toggle>(Inactive::Include);
    // This toggle is still off here, so the filter drops it and the line below adds it exactly
    // once.
    std::erase_if(changed, [this](const Toggle* other) { return !other->on || other->group != group; });
  }
  changed.push_back(this);
  for (Toggle* toggle : changed) {
    toggle->on = !toggle->on;
    toggle->Show();
  }
  for (const Toggle* toggle : changed) toggle->Notify();
}

void Toggle::Bind(Fields& fields) {
  fields.Optional("on", on);
  fields.Optional("group", group);
  fields.Optional("whenOn", whenOn);
  fields.Optional("whenOff", whenOff);
}

void Toggle::Show() {
  for (const auto& object : whenOn) object->SetActive(on);
  for (const auto& object : whenOff) object->SetActive(!on);
}

void Toggle::Notify() const {
  // The copy lets a listener replace itself while it runs.
  if (const auto listener = onChange) listener();
}

}  // namespace seafront
