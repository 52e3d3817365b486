/*
 * Keeps bundles in memory and serves assets from them. A request starts a read in downloadingWWWs
 * unless the bundle is loaded or being read, and adds an operation to inProgressOperations.
 * OnComponentUpdate moves finished reads to loadedAssetBundles and then lets the operations look
 * there, after which the waiting routines can call back. Init stands apart and concerns the local
 * manifest alone.
 */
#include "ui/bundles/AssetBundleManager.h"

#include "platform/storage/Files.h"
#include "ui/bundles/BundlePlaces.h"

namespace seafront {

void AssetBundleManager::Init(std::function<void()> callback) {
  // After a successful start the callback runs at once, inside this call. Calls made while the
  // first read is still running each read the manifest for themselves.
  if (initedFlag) return callback();
  StartRoutine(Initialize(std::move(callback)));
}

Routine AssetBundleManager::Initialize(std::function<void()> callback) {
  AssetBundleLoadManifestOperation operation;
  co_await operation.Wait();
  if (!operation.Manifest()) co_return;
  localBundleManifest = operation.Manifest();
  initedFlag = true;
  callback();
}

const std::optional<AssetBundleManifest>& AssetBundleManager::mAssetBundleManifest() const {
  // Equal versions pick the local manifest.
  const bool isBehind = BundleAllInfo::VersionNumber(version) < BundleAllInfo::VersionNumber(remoteVersion);
  return remoteBundleManifest && isBehind ? remoteBundleManifest : localBundleManifest;
}

void AssetBundleManager::LoadAssetBundle(const std::string& name) {
  if (const auto loaded = loadedAssetBundles.find(name); loaded != loadedAssetBundles.end()) {
    ++loaded->second.referencedCount;
    return;
  }
  // A request during the read does not raise the count, which starts at 1 when the read ends. A
  // name that leads out of the folder starts no read, so its operation ends without an asset.
  if (IsReading(name) || !Files::StaysInFolder(name)) return;
  // A copy in the persistent folder wins over the shipped bundle.
  const std::filesystem::path newer = BundlePlaces::PersistentFolder() / name;
  downloadingWWWs[name] =
      BundlePlaces::Fetch(std::filesystem::exists(newer) ? "file://" + newer.string() : BundlePlaces::Streaming(name));
}

const LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& name) const {
  const auto loaded = loadedAssetBundles.find(name);
  return loaded != loadedAssetBundles.end() ? &loaded->second : nullptr;
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(const std::string& bundleName,
                                                                                  const std::string& assetName,
                                                                                  AssetType type) {
  // This must come before the operation's first Update, which would otherwise find neither a read
  // nor a bundle and end with no asset.
  LoadAssetBundle(bundleName);
  auto operation = std::make_shared<AssetBundleLoadAssetOperationFull>(bundleName, assetName, type);
  inProgressOperations.push_back(operation);
  return operation;
}

Routine AssetBundleManager::Load(std::string bundleName, std::string assetName, AssetType type,
                                 AssetCallback callback) {
  const auto operation = LoadAssetAsync(bundleName, assetName, type);
  co_await operation->Wait();
  callback(operation->GetAsset());
}

void AssetBundleManager::LoadResource(const std::string& bundleName, const std::string& assetName, AssetType type,
                                      AssetCallback callback) {
  StartRoutine(Load(bundleName, assetName, type, std::move(callback)));
}

void AssetBundleManager::GetBundleAssets(const std::string& bundleName, NamesCallback callback) {
  StartRoutine(ListAssets(bundleName, std::move(callback)));
}

Routine AssetBundleManager::ListAssets(std::string bundleName, NamesCallback callback) {
  // The asset itself is not used; the operation serves to wait for the bundle. The callback gets
  // nullopt if the bundle did not load, and an empty list if it loaded but holds no assets.
  const auto operation = LoadAssetAsync(bundleName, "", AssetType::Any);
  co_await operation->Wait();
  const LoadedAssetBundle* loaded = GetLoadedAssetBundle(bundleName);
  callback(loaded != nullptr ? std::optional(loaded->assetBundle->GetAllAssetNames()) : std::nullopt);
}

void AssetBundleManager::OnComponentUpdate() {
  for (const auto& [name, read] : downloadingWWWs) {
    // Bytes that are no bundle store nothing, and since the finished entry is dropped below, the
    // next request reads the file again.
    auto bundle = read->Succeeded() ? AssetBundle::FromBytes(read->bytes) : nullptr;
    if (bundle) loadedAssetBundles[name] = {std::move(bundle)};
  }
  std::erase_if(downloadingWWWs, [](const auto& entry) { return entry.second->done; });
  // The bundles are stored by now, so an operation finds its own in the same frame. Load keeps a
  // dropped operation alive through its own pointer.
  std::erase_if(inProgressOperations, [](const auto& operation) { return !operation->Update(); });
}

}  // namespace seafront
