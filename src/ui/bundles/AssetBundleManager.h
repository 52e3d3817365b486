#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/base/MonoSingleton.h"
#include "ui/bundles/AssetBundleLoadOperation.h"
#include "ui/bundles/BundleAllInfo.h"

namespace seafront {

enum class AssetUpdateType { UPDATE_NONE = 0, UPDATE_ASSET = 1 };

struct LoadedAssetBundle {
  std::shared_ptr<const AssetBundle> assetBundle;
  int referencedCount = 1;  ///< Only ever raised: a bundle stays loaded.
};

/// Loads assets from the shipped bundles or their newer copies, and brings those copies up to a server's version.
/// The game itself reads its resources directly and never starts this.
class AssetBundleManager final : public MonoSingleton<AssetBundleManager> {
 public:
  using Result = std::function<void(bool succeeded)>;
  using AssetCallback = std::function<void(std::shared_ptr<const Asset>)>;
  using NamesCallback = std::function<void(const std::optional<std::vector<std::string>>&)>;
  using InfoCallback = std::function<void(std::optional<BundleAllInfo>)>;

  static constexpr std::string_view kAssetBundName = "ab";
  static constexpr std::string_view versionName = "root.bytes";
  /// How often one bundle may fail to download before the update gives up.
  static constexpr int kMostAttempts = 3;

  // Loading (AssetBundleManager.cpp).

  /// Calls back once the local manifest is loaded; never without one.
  void Init(std::function<void()> callback);
  /// The server's manifest while its version is ahead, and else the local one.
  const std::optional<AssetBundleManifest>& mAssetBundleManifest() const;

  void LoadAssetBundle(const std::string& name);
  bool IsReading(const std::string& name) const { return downloadingWWWs.contains(name); }
  /// Null while the bundle is not loaded.
  const LoadedAssetBundle* GetLoadedAssetBundle(const std::string& name) const;
  std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& bundleName,
                                                                const std::string& assetName, AssetType type);
  /// Calls back with the asset, or with null when there is none.
  Routine Load(std::string bundleName, std::string assetName, AssetType type, AssetCallback callback);
  void LoadResource(const std::string& bundleName, const std::string& assetName, AssetType type,
                    AssetCallback callback);
  void GetBundleAssets(const std::string& bundleName, NamesCallback callback);

  // The update (AssetBundleUpdate.cpp).

  /// Calls back with false when the new bundles could not all be stored, and not at all when a version file or the
  /// server's manifest cannot be read.
  void CheckUpgrade(Result callback) { StartRoutine(Upgrade(std::move(callback))); }
  const std::string& Version() const { return version; }
  const std::string& RemoteVersion() const { return remoteVersion; }

  /// Starts the download of one of the server's files. It fails unless `serverURL` is a web address.
  std::shared_ptr<const Download> AskServer(std::string_view name) const;
  Routine GetBundleInfo(std::string address, InfoCallback callback) const;
  /// Leaves the destination alone when the source cannot be read.
  static Routine CopyFile(std::string source, std::filesystem::path destination);
  /// The names and sizes of the server's bundles that are new or have changed.
  static tsl::ordered_map<std::string, double> CollectDiffList(const BundleAllInfo& local, const BundleAllInfo& remote);
  Routine DownloadDiffList(BundleAllInfo local, BundleAllInfo remote, Result callback) const;
  /// Stores the bundle only if it is the one described, under a name that stays inside the persistent folder.
  Routine DownLoadAssetBundle(BundleInfoData bundle, std::function<void(float)> progress, Result completed) const;
  static bool UpdateBundleInfo(const BundleAllInfo& record);

  AssetUpdateType UpdateType = AssetUpdateType::UPDATE_NONE;
  float TimeOut = 10;     ///< Seconds for a manifest or a version file.
  std::string serverURL;  ///< The server's folder, with its last "/".

 private:
  void OnComponentUpdate() override;

  Routine Initialize(std::function<void()> callback);
  Routine ListAssets(std::string bundleName, NamesCallback callback);
  Routine Upgrade(Result callback);
  /// Calls back with the record of the persistent bundles, after the shipped one has replaced any older.
  Routine SettleLocalVersion(InfoCallback callback) const;
  Routine ReadRecord(std::shared_ptr<const Download> download, InfoCallback callback) const;

  std::optional<AssetBundleManifest> localBundleManifest;
  std::optional<AssetBundleManifest> remoteBundleManifest;
  std::string version;
  std::string remoteVersion;
  std::map<std::string, LoadedAssetBundle> loadedAssetBundles;
  std::map<std::string, std::shared_ptr<const Download>> downloadingWWWs;
  std::vector<std::shared_ptr<AssetBundleLoadOperation>> inProgressOperations;
  bool initedFlag = false;
};

}  // namespace seafront
