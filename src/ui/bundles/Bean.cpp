/*
 * Fills one map, held by the runtime's single Bean, with the assets of the config bundle. It asks
 * for the bundle's names, requests each asset, and counts the answers down.
 */
#include "ui/bundles/Bean.h"

#include <filesystem>

#include "platform/base/EnumNames.h"
#include "ui/bundles/AssetBundleManager.h"

namespace seafront {

void Bean::InitAllTables(std::function<void(bool)> callback) {
  const std::string bundle(NameOf(BundleNameEnum::config));
  AssetBundleManager::Instance().GetBundleAssets(bundle, [bundle, callback = std::move(callback)](const auto& names) {
    if (!names) return;
    // Shared by the asset callbacks, which outlive this scope. It starts at the full count, so an
    // answer that comes at once cannot bring it to zero early.
    const auto unanswered = std::make_shared<size_t>(names->size());
    for (const std::string& path : *names) {
      const std::string name = std::filesystem::path(path).stem();
      AssetBundleManager::Instance().LoadResource(bundle, name, AssetType::Text, [=](const auto& table) {
        --*unanswered;
        if (!table) return;
        Runtime::Get<Bean>().allConfigDic[name] = table;
        if (*unanswered == 0) callback(true);
      });
    }
  });
}

const Bean::Tables& Bean::AllConfigDic() { return Runtime::Get<Bean>().allConfigDic; }

}  // namespace seafront
