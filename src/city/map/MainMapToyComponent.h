#pragma once

#include <vector>

#include "core/base/ComponentBase.h"
#include "platform/templates/Fields.h"

namespace seafront {

/// The toys that the player has collected, standing about the map.
class MainMapToyComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override { fields.Required("_ToyGos", toyGos); }
  void OnComponentInit() override { Refresh(); }
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& /*body*/) override { Refresh(); }

  void Refresh();

  std::vector<Ref<Node>> toyGos;
};

}  // namespace seafront
