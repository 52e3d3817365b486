/*
 * Reads the settings in the constructor and raises there when they are missing, so the getters can
 * return references into the kept model without a check.
 */
#include "ui/resources/CommonConfigLoader.h"

#include "core/base/Debugger.h"
#include "core/utils/PlatformUtils.h"
#include "platform/resources/Settings.h"

namespace seafront {

CommonConfigLoader::CommonConfigLoader() {
  const std::string path = fmt::format("{}/CommonConfig", CONFIG_DIRECTORY);
  auto settings = LoadSettings<CommonConfig>(path);
  if (!settings) {
    Debugger::LogError("请检查Common相关的配置信息");
    Raise("{} is missing", path);
  }
  configModel = std::move(*settings);
}

const std::string& CommonConfigLoader::StorePage() const {
  // Every platform but Android gets the App Store page.
  return PlatformUtils::IsAndoridPlatform() ? configModel.GoogleStorePage : configModel.AppStorePage;
}

}  // namespace seafront
