#include "core/save/CommonDataHandler.h"

#include "platform/base/Device.h"

namespace seafront {

// Defined here, so that the long list of keys is compiled once and not by every user.
CommonDataHandler::CommonDataHandler() = default;
CommonDataHandler::~CommonDataHandler() = default;

const std::string& CommonDataHandler::RunningVersion() { return Runtime::GetHost().device->Info().applicationVersion; }

}  // namespace seafront
