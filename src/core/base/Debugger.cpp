/*
 * Decorates messages before they reach the platform log: green color tags for tests, a bracketed
 * channel name otherwise.
 */
#include "core/base/Debugger.h"

#include "platform/base/EnumNames.h"
#include "platform/base/Format.h"

namespace seafront {

void Debugger::LogTest(std::string_view message) { Log(Format("<color=#00ff00>{0}</color>", message)); }

void Debugger::TypeLog(std::string_view message, DebuggerType channel) {
  Log(Format("【{0}】{1}", NameOf(channel), message));
}

}  // namespace seafront
