/*
 * Holds the waiting side of bundle loading: operations that a routine polls once a frame through
 * Wait. An asset operation that waits for a bundle advances in Update, which the manager calls,
 * and its IsDone just reports a flag. A manifest operation needs no Update, since its IsDone
 * collects the finished download itself.
 */
#include "ui/bundles/AssetBundleLoadOperation.h"

#include "platform/base/Time.h"
#include "ui/bundles/AssetBundleManager.h"
#include "ui/bundles/BundlePlaces.h"
#include "ui/bundles/UpdateUtils.h"

namespace seafront {
namespace {

std::optional<AssetBundleManifest> ManifestIn(const Download& download) {
  const auto bundle = download.Succeeded() ? AssetBundle::FromBytes(download.bytes) : nullptr;
  const auto asset = bundle ? bundle->LoadAsset("AssetBundleManifest", AssetType::Text) : nullptr;
  return asset ? UpdateUtils::TryReadJson<AssetBundleManifest>(asset->bytes) : std::nullopt;
}

}  // namespace

Routine AssetBundleLoadOperation::Wait() {
  while (!IsDone()) co_await NextFrame();
}

bool AssetBundleLoadAssetOperationFull::Update() {
  if (done) return false;
  const AssetBundleManager& manager = AssetBundleManager::Instance();
  // Once the read is over, the bundle is either loaded or has failed, and the operation ends in
  // both cases.
  if (manager.IsReading(bundleName)) return true;
  if (const LoadedAssetBundle* loaded = manager.GetLoadedAssetBundle(bundleName)) {
    asset = loaded->assetBundle->LoadAsset(assetName, type);
  }
  done = true;
  return false;
}

AssetBundleLoadManifestOperation::AssetBundleLoadManifestOperation()
    : AssetBundleLoadManifestOperation(
          BundlePlaces::Fetch(BundlePlaces::Streaming(AssetBundleManager::kAssetBundName))) {}

AssetBundleLoadManifestOperation::AssetBundleLoadManifestOperation(std::shared_ptr<const Download> download)
    : download(std::move(download)), deadline(Time::Now() + AssetBundleManager::Instance().TimeOut) {}

bool AssetBundleLoadManifestOperation::IsDone() {
  // The exchange clears the pointer, so the bytes are parsed a single time and a null pointer then
  // means done. This comes before the time check, so a download that is finished when the deadline
  // passes is still read.
  if (download && download->done) manifest = ManifestIn(*std::exchange(download, nullptr));
  return !download || Time::Now() >= deadline;
}

RemoteBundleLoadManifestOperation::RemoteBundleLoadManifestOperation()
    : AssetBundleLoadManifestOperation(AssetBundleManager::Instance().AskServer(AssetBundleManager::kAssetBundName)) {}

}  // namespace seafront
