#pragma once

#include <any>
#include <array>
#include <memory>
#include <typeinfo>

#include "platform/base/Error.h"
#include "platform/scene/Node.h"

namespace seafront {

/// What a window receives when it opens: three untyped slots, or the typed fields of a subclass.
struct BaseWindowContextData {
  virtual ~BaseWindowContextData() = default;

  /// Raises when the slot holds something else.
  template <class T>
  T Parameter(size_t slot) const {
    return std::any_cast<T>(parameter.at(slot));
  }

  std::array<std::any, 3> parameter;
};

/// Null when a window is opened without context data.
using WindowContext = std::shared_ptr<const BaseWindowContextData>;

/// Context data with these values in its slots.
template <class... Values>
WindowContext ContextWith(Values... values) {
  const auto context = std::make_shared<BaseWindowContextData>();
  context->parameter = {std::any(std::move(values))...};
  return context;
}

/// The context as the kind that the window expects; raises when it is missing or of another kind.
template <class T>
const T& ContextAs(const WindowContext& context) {
  const auto* typed = dynamic_cast<const T*>(context.get());
  if (typed == nullptr) Raise("the window needs a {}", TypeName(typeid(T)));
  return *typed;
}

}  // namespace seafront
