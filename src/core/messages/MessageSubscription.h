#pragma once

#include <memory>
#include <vector>

#include "core/messages/MessageManager.h"

namespace seafront::inline Message {

/// One object's place on the bus: a handler registered under a list of names until it is removed or destroyed.
class MessageSubscription {
 public:
  MessageSubscription() = default;
  MessageSubscription(std::vector<MessageName> names, MessageManager::Handler handler);
  MessageSubscription(const MessageSubscription&) = delete;
  MessageSubscription& operator=(const MessageSubscription&) = delete;
  ~MessageSubscription() { Remove(); }

  /// Takes the place of any earlier registration. A name listed twice is heard twice.
  void Register(std::vector<MessageName> newNames, MessageManager::Handler handler);
  /// A send that is under way still reaches the handler, unless the subscription itself is gone by then.
  void Remove();

 private:
  std::vector<MessageName> names;
  MessageManager::MessageDelegate listener;
  std::weak_ptr<MessageManager> bus;  // At the end of a run the bus may go first.
  std::shared_ptr<const bool> alive;
};

}  // namespace seafront::inline Message
