#pragma once

#include "platform/templates/Fields.h"

namespace seafront {

/// The three objects of a tab or switch, for its owner to show and hide.
class ToggleButton final : public Component {
 public:
  Ref<Node> btn;
  Ref<Node> nor;
  Ref<Node> mark;

 private:
  void Bind(Fields& fields) override {
    fields.Optional("btn", btn);
    fields.Optional("nor", nor);
    fields.Optional("mark", mark);
  }
};

}  // namespace seafront
