#pragma once

#include <string_view>

#include "platform/base/Log.h"

namespace seafront {

/// The channels of the log.
enum class DebuggerType { Default, Window, Resource, Network, Ads };

/// The game's way into the platform log.
class Debugger {
 public:
  static void LogError(std::string_view message) { seafront::Log::Error(message); }
  static void Log(std::string_view message, DebuggerType /*channel*/ = {}) { seafront::Log::Info(message); }
  static void LogTest(std::string_view message);
  /// Puts the channel's name in front of the message.
  static void TypeLog(std::string_view message, DebuggerType channel);
};

}  // namespace seafront
