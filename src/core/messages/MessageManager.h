#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/base/Singleton.h"
#include "core/messages/MessageBody.h"

namespace seafront::inline Message {

/// The message bus. A send runs the listeners that the name had when it began, in the order of their registration,
/// before it returns. Objects listen through a `MessageSubscription`, which ends with them.
class MessageManager : public Singleton<MessageManager>, public std::enable_shared_from_this<MessageManager> {
 public:
  using Handler = std::function<void(const MessageBody&)>;
  /// A listener. Copies of it are the same listener, which is how it is found again for removal.
  using MessageDelegate = std::shared_ptr<const Handler>;

  static MessageDelegate MakeDelegate(Handler handler) { return std::make_shared<const Handler>(std::move(handler)); }

  void RegisterMessage(MessageName messageKey, MessageDelegate listener);
  /// Removes the listener's latest registration under that name.
  void RemoveMessageListener(MessageName messageKey, const MessageDelegate& listener);
  void RemoveMessageListener(MessageName messageKey) { messageListeners.erase(messageKey); }
  bool HasMessageListener(MessageName eventKey) const { return messageListeners.contains(eventKey); }

  /// Every argument travels as a copy of its own type, and any kind of text as a `std::string`.
  template <class... Args>
  void SendMessage(MessageName messageKey, const Args&... param) {
    if (HasMessageListener(messageKey)) Deliver({.param = {Boxed(param)...}, .name = messageKey});
  }
  void SendMessage(MessageName messageKey, Node* sender, const MessageArgs& args);

 private:
  using Listeners = std::vector<MessageDelegate>;

  template <class T>
  static std::any Boxed(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      return std::string(value);
    } else {
      return value;
    }
  }

  void Deliver(const MessageBody& body) const;
  Listeners ListenersOf(MessageName name) const;

  // A list is replaced, never changed, so that a send under way keeps the one it started with.
  std::unordered_map<MessageName, std::shared_ptr<const Listeners>> messageListeners;
};

}  // namespace seafront::inline Message
