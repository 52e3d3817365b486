/*
 * Keeps a shared, immutable list of listeners for each message name. Registration and removal copy
 * that list, change the copy and store it as a new one, while delivery walks the list it found at
 * the start.
 */
#include "core/messages/MessageManager.h"

#include <algorithm>

namespace seafront::inline Message {

void MessageManager::RegisterMessage(MessageName messageKey, MessageDelegate listener) {
  Listeners listeners = ListenersOf(messageKey);
  listeners.push_back(std::move(listener));
  messageListeners[messageKey] = std::make_shared<const Listeners>(std::move(listeners));
}

void MessageManager::RemoveMessageListener(MessageName messageKey, const MessageDelegate& listener) {
  Listeners listeners = ListenersOf(messageKey);
  const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
  if (last == listeners.rend()) return;
  // A reverse iterator's `base()` lies one element further on, hence the `next`. With listeners A,
  // B, A, removing A erases index 2 and leaves A, B.
  listeners.erase(std::next(last).base());
  // Dropping the name makes `HasMessageListener` false again, which spares later sends the boxing.
  if (listeners.empty()) return RemoveMessageListener(messageKey);
  messageListeners[messageKey] = std::make_shared<const Listeners>(std::move(listeners));
}

void MessageManager::SendMessage(MessageName messageKey, Node* sender, const MessageArgs& args) {
  Deliver({.sender = sender, .param = {args}, .name = messageKey});
}

void MessageManager::Deliver(const MessageBody& body) const {
  const auto found = messageListeners.find(body.name);
  if (found == messageListeners.end()) return;
  // This shared pointer keeps the list alive when a listener registers or removes during the loop.
  const std::shared_ptr<const Listeners> listeners = found->second;
  for (const MessageDelegate& listener : *listeners) (*listener)(body);
}

MessageManager::Listeners MessageManager::ListenersOf(MessageName name) const {
  const auto found = messageListeners.find(name);
  return found == messageListeners.end() ? Listeners() : *found->second;
}

}  // namespace seafront::inline Message
