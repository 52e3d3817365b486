#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/messages/MessageName.h"

namespace seafront {
class Node;
}

namespace seafront::inline Message {

/// Arguments bundled into one value, for the form of sending that names a sender.
struct MessageArgs {
  std::vector<std::any> ParamArray;
};

/// What a listener receives. It is valid only during the send.
struct MessageBody {
  Node* sender = nullptr;
  std::vector<std::any> param;
  MessageName name{};

  /// The argument at that position. Raises when there is none, or when it was sent as another type.
  template <class T>
  const T& Get(size_t index) const {
    const T* value = index < param.size() ? std::any_cast<T>(&param[index]) : nullptr;
    if (value == nullptr) RaiseWrongArgument(index);
    return *value;
  }

  /// The bundle in first place, or an empty one.
  MessageArgs Args() const;

 private:
  [[noreturn]] void RaiseWrongArgument(size_t index) const;
};

}  // namespace seafront::inline Message
