/*
 * Decides by the device's model identifier, compared with a fixed list, whether the phone has a
 * notch; a model that is not listed counts as having none.
 */
#include "ui/adaptation/AdjustIphoneXUtils.h"

#include <algorithm>
#include <array>

#include "platform/base/Device.h"
#include "platform/base/Runtime.h"

namespace seafront {
namespace {

constexpr std::array kNotchedModels{"iPhone10,3", "iPhone10,6", "iPhone11,6", "iPhone11,8", "iPhone11,2", "iPhone12,1",
                                    "iPhone12,3", "iPhone12,5", "iPhone13,1", "iPhone13,2", "iPhone13,3", "iPhone13,4"};

}  // namespace

bool AdjustIphoneXUtils::IsIphoneXScreen() {
  const std::string& model = Runtime::GetHost().device->Info().model;
  // The name may stand anywhere in the model string, so text before or after it does not prevent a
  // match.
  return std::ranges::any_of(kNotchedModels,
                             [&model](const char* name) { return model.find(name) != std::string::npos; });
}

}  // namespace seafront
