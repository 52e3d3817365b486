#pragma once

#include "platform/scene/Component.h"
#include "platform/templates/Fields.h"

namespace seafront {

/// In a panel that sorts by y, the widgets at and below this object all count as standing where it stands.
/// Template: `sortGroup="true"` on any object.
class SortGroup final : public Component {
 public:
  SortGroup() : Component(DrawRole::SortGroup) {}

 private:
  void Bind(Fields& fields) override {
    if (bool wanted = true; fields.Optional("sortGroup", wanted)) SetEnabled(wanted);
  }
};

}  // namespace seafront
