#include "core/save/CommonDataHandler.h"

#include "platform/base/Device.h"

namespace seafront {

// Defined here, so that the long list of keys is compiled once and not by every user.
CommonDataHandler::CommonDataHandler() = default;
CommonDataHandler::~CommonDataHandler() = default;

const std::string& CommonDataHandler::RunningVersion() { return Runtime::GetHost().device->Info().applicationVersion; }

void CommonDataHandler::CheckSavedValues() {
  std::vector<Correction> corrections;
  for (const Properties::Check& check : Runtime::Get<Properties>().All()) {
    if (Correction correction = check()) corrections.push_back(std::move(correction));
  }
  for (const Correction& correction : corrections) correction();
}

}  // namespace seafront
