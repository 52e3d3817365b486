#pragma once

#include <string>

#include "platform/base/EnumNames.h"
#include "platform/base/Format.h"

namespace seafront::inline Network::inline Manager {

enum class ErrorState { Unknown = 0, Error = 1, Aborted = 2, ConnectionTimedOut = 3, TimedOut = 4 };

/// Why a request failed.
struct NetworkError {
  ErrorState state = ErrorState::Unknown;
  int code = 0;
  std::string message;

  std::string ToString() const {
    return Format("Request state :{0}\n Return code:{1}\n  message:{2}", NameOf(state), code, message);
  }
};

/// An error in the server's own words.
struct ErrorMessageEntity {
  std::string code;
  std::string message;

  void JsonKeys(auto key) {
    key("code", code);
    key("message", message);
  }
};

}  // namespace seafront::inline Network::inline Manager
