#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace seafront {

/// Abandons the current hook, touch handler or routine; the engine logs the text and the frame goes on.
template <class... Args>
[[noreturn]] void Raise(fmt::format_string<Args...> text, Args&&... args) {
  throw std::runtime_error(fmt::format(text, std::forward<Args>(args)...));
}

}  // namespace seafront
