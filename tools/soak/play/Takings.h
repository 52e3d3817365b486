#pragma once

#include <memory>

#include "core/messages/MessageSubscription.h"

namespace seafront {

/// Adds up the cash that visitors pay at the attractions, and nothing that rewards or refunds bring.
class Takings {
 public:
  /// Call while the game runs: after a restart, the run's message bus is a new one.
  void Listen();
  /// What has been paid since the last call.
  double Take();

 private:
  void Hear(const MessageBody& body);

  std::weak_ptr<MessageManager> bus;
  MessageSubscription subscription;
  double lastIncrease = 0;
  double taken = 0;
};

}  // namespace seafront
