/*
 * Fills one settings record from the stored file when the singleton is built, and picks a client
 * name by platform.
 */
#include "services/network/NetworkConfigLoader.h"

#include "core/base/Debugger.h"
#include "core/utils/PlatformUtils.h"
#include "platform/resources/Settings.h"

namespace seafront::inline Network {

NetworkConfigLoader::NetworkConfigLoader() {
  if (auto settings = LoadSettings<NetworkConfig>(fmt::format("{}/NetworkConfig", CONFIG_DIRECTORY))) {
    configModel = std::move(*settings);
  } else {
    Debugger::LogError("请创建相关的配置信息");
  }
}

const std::string& NetworkConfigLoader::ClientName() const {
  // Android is asked first, then iOS, and whatever is neither falls through to EditorClientName.
  if (PlatformUtils::IsAndoridPlatform()) return configModel.AnClientName;
  return PlatformUtils::IsIOSPlatform() ? configModel.IOSClientName : configModel.EditorClientName;
}

}  // namespace seafront::inline Network
