#pragma once

#include <vector>

#include "core/base/ComponentBase.h"
#include "platform/templates/Fields.h"

namespace seafront {

/// The arrows that mark the open toll lanes while cars pass without waiting.
class FastThrounghComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override { fields.Required("_ArrowGo", arrowGo); }
  void OnComponentInit() override { Refresh(); }
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& /*body*/) override { Refresh(); }

  void Refresh();

  std::vector<Ref<Node>> arrowGo;
};

}  // namespace seafront
