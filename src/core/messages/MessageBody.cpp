/*
 * Unpacks message arguments: a first argument that is no bundle gives an empty one, while a failed
 * `Get` raises with index and message name.
 */
#include "core/messages/MessageBody.h"

#include "platform/base/EnumNames.h"
#include "platform/base/Error.h"

namespace seafront::inline Message {

MessageArgs MessageBody::Args() const {
  const auto* args = param.empty() ? nullptr : std::any_cast<MessageArgs>(&param.front());
  return args != nullptr ? *args : MessageArgs();
}

void MessageBody::RaiseWrongArgument(size_t index) const {
  Raise("argument {} of {} is missing or of another type", index, NameOf(name));
}

}  // namespace seafront::inline Message
