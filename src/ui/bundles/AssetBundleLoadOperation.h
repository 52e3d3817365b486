#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/net/Download.h"
#include "platform/scene/Routine.h"
#include "ui/bundles/AssetBundle.h"

namespace seafront {

/// Something that the bundle manager is busy with, and that a routine can wait for.
class AssetBundleLoadOperation {
 public:
  virtual ~AssetBundleLoadOperation() = default;

  /// One frame's work. True while the operation must stay in the manager's list.
  virtual bool Update() { return false; }
  virtual bool IsDone() = 0;
  /// Ends when the operation is done; the operation must live that long.
  Routine Wait();
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
 public:
  /// Null until the operation is done, and when there is no such asset.
  const std::shared_ptr<const Asset>& GetAsset() const { return asset; }

 protected:
  std::shared_ptr<const Asset> asset;
};

/// Stands for the load of an asset that is at hand.
class AssetBundleLoadAssetOperationSimulation final : public AssetBundleLoadAssetOperation {
 public:
  explicit AssetBundleLoadAssetOperationSimulation(std::shared_ptr<const Asset> object) { asset = std::move(object); }

  bool IsDone() override { return true; }
};

/// Waits for a bundle that is being read and takes an asset from it. It ends with no asset when the read fails.
class AssetBundleLoadAssetOperationFull final : public AssetBundleLoadAssetOperation {
 public:
  AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName, AssetType type)
      : bundleName(std::move(bundleName)), assetName(std::move(assetName)), type(type) {}

  bool Update() override;
  bool IsDone() override { return done; }

 private:
  std::string bundleName;
  std::string assetName;
  AssetType type;
  bool done = false;
};

/// Reads the manifest that is shipped with the application. It gives up after the manager's `TimeOut`.
class AssetBundleLoadManifestOperation : public AssetBundleLoadOperation {
 public:
  AssetBundleLoadManifestOperation();

  bool IsDone() override;
  /// Nothing until the operation is done, and when it has failed.
  const std::optional<AssetBundleManifest>& Manifest() const { return manifest; }

 protected:
  explicit AssetBundleLoadManifestOperation(std::shared_ptr<const Download> download);

 private:
  std::shared_ptr<const Download> download;
  double deadline;
  std::optional<AssetBundleManifest> manifest;
};

/// Downloads the server's manifest.
class RemoteBundleLoadManifestOperation final : public AssetBundleLoadManifestOperation {
 public:
  RemoteBundleLoadManifestOperation();
};

}  // namespace seafront
