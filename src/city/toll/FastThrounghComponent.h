#pragma once

#include <vector>

//INC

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
