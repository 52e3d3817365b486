/*
 * Ties a handler's registrations to the lifetime of one object. The bus holds a wrapper around the
 * handler, and that wrapper checks a weak token owned by the subscription before each call.
 */
#include "core/messages/MessageSubscription.h"

namespace seafront::inline Message {

MessageSubscription::MessageSubscription(std::vector<MessageName> names, MessageManager::Handler handler) {
  Register(std::move(names), std::move(handler));
}

void MessageSubscription::Register(std::vector<MessageName> newNames, MessageManager::Handler handler) {
  Remove();
  if (newNames.empty()) return;
  names = std::move(newNames);
  // `Remove` keeps this token, so a send under way still reaches the handler; destroying the
  // subscription releases it and silences the wrapper.
  if (!alive) alive = std::make_shared<const bool>(true);
  listener = MessageManager::MakeDelegate(
      [owner = std::weak_ptr(alive), handler = std::move(handler)](const MessageBody& body) {
        if (!owner.expired()) handler(body);
      });
  MessageManager& manager = MessageManager::Instance();
  bus = manager.weak_from_this();
  for (const MessageName name : names) manager.RegisterMessage(name, listener);
}

void MessageSubscription::Remove() {
  // The lock fails once the bus is gone, and then there is nothing to unregister.
  if (const auto manager = bus.lock()) {
    for (const MessageName name : names) manager->RemoveMessageListener(name, listener);
  }
  names.clear();
}

}  // namespace seafront::inline Message
