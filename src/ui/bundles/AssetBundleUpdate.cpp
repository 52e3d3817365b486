// The part of AssetBundleManager that checks versions and downloads bundles.

#include <fmt/core.h>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/json/Json.h"
#include "platform/net/Downloader.h"
#include "platform/storage/Files.h"
#include "ui/bundles/AssetBundleManager.h"
#include "ui/bundles/BundlePlaces.h"

namespace seafront {
namespace {

// Seconds between two looks at a running download.
constexpr double kLookInterval = 0.2;

/// A callback that puts its argument into a variable of the routine that waits for it.
template <class T>
std::function<void(T)> Into(T& variable) {
  // The callback holds a reference, so the variable must outlive it; the routines here await the
  // call before their locals end.
  return [&variable](T value) { variable = std::move(value); };
}

std::filesystem::path PersistentVersionFile() {
  return BundlePlaces::PersistentFolder() / AssetBundleManager::versionName;
}

// A bundle with the version file's name would clash with the record in the same folder.
bool IsStorable(const std::string& bundleName) {
  return Files::StaysInFolder(bundleName) && bundleName != AssetBundleManager::versionName;
}

}  // namespace

// Works in stages that feed each other: settle the local record, read the server's manifest, read
// its version record, download the differences. A stage that yields nothing ends the routine
// without the callback.
Routine AssetBundleManager::Upgrade(Result callback) {
  std::optional<BundleAllInfo> local;
  co_await SettleLocalVersion(Into(local));
  if (!local) co_return;
  // This is not raised after the download, so mAssetBundleManifest goes on comparing the server's
  // version with the one found here.
  version = local->ver;
  if (UpdateType == AssetUpdateType::UPDATE_NONE) co_return callback(true);

  RemoteBundleLoadManifestOperation operation;
  co_await operation.Wait();
  if (!operation.Manifest()) co_return;
  remoteBundleManifest = operation.Manifest();

  std::optional<BundleAllInfo> remote;
  co_await ReadRecord(AskServer(versionName), Into(remote));
  if (!remote) co_return;
  remoteVersion = remote->ver;
  co_await DownloadDiffList(*local, *remote, callback);
}

Routine AssetBundleManager::SettleLocalVersion(InfoCallback callback) const {
  const std::string shippedFile = BundlePlaces::Streaming(versionName);
  std::optional<BundleAllInfo> shipped;
  co_await GetBundleInfo(shippedFile, Into(shipped));
  if (!shipped) co_return callback(std::nullopt);

  if (std::filesystem::exists(PersistentVersionFile())) {
    std::optional<BundleAllInfo> kept;
    co_await GetBundleInfo(PersistentVersionFile(), Into(kept));
    // Equal versions keep the persistent folder, so downloaded bundles last until the application
    // ships a higher version.
    if (kept && BundleAllInfo::VersionNumber(kept->ver) >= BundleAllInfo::VersionNumber(shipped->ver)) {
      co_return callback(kept);
    }
    // Older than the shipped ones, or described by no record that can be read.
    std::filesystem::remove_all(BundlePlaces::PersistentFolder());
  }
  // Just the version file is copied. LoadAssetBundle falls back on the shipped bundle for each one
  // that the persistent folder lacks.
  co_await CopyFile(shippedFile, PersistentVersionFile());
  callback(shipped);
}

std::shared_ptr<const Download> AssetBundleManager::AskServer(std::string_view name) const {
  return Runtime::GetHost().downloader->Get(serverURL + std::string(name));
}

Routine AssetBundleManager::GetBundleInfo(std::string address, InfoCallback callback) const {
  co_await ReadRecord(BundlePlaces::Fetch(address), callback);
}

Routine AssetBundleManager::ReadRecord(std::shared_ptr<const Download> download, InfoCallback callback) const {
  // With TimeOut at 10 and a look every 0.2 seconds, about 50 looks are made before the wait ends.
  const double deadline = Time::Now() + TimeOut;
  while (!download->done && Time::Now() < deadline) co_await Seconds(kLookInterval);
  callback(download->Succeeded() ? BundleAllInfo::Parse(download->bytes) : std::nullopt);
}

Routine AssetBundleManager::CopyFile(std::string source, std::filesystem::path destination) {
  // Unlike ReadRecord, this sets no deadline of its own and waits until the read ends.
  const auto read = BundlePlaces::Fetch(source);
  while (!read->done) co_await NextFrame();
  if (read->Succeeded()) Files::Replace(destination, read->bytes);
}

tsl::ordered_map<std::string, double> AssetBundleManager::CollectDiffList(const BundleAllInfo& local,
                                                                          const BundleAllInfo& remote) {
  tsl::ordered_map<std::string, double> differences;
  // The server's list leads, so a bundle in the local record alone is not reported. If the local
  // record has a and b, and the server has a, b with a new hash, and c, the result is b and c, in
  // the server's order.
  for (const BundleInfoData& bundle : remote.dataList) {
    const BundleInfoData* known = local.Find(bundle.BundleName);
    if (known == nullptr || !known->HasHash(bundle.Hash)) differences.emplace(bundle.BundleName, bundle.Size);
  }
  return differences;
}

// Fills the staging folder and leaves the bundles in use alone until every new one is there. The
// records are taken by value because they must last across the waits. With no differences it goes
// straight on to store the new record.
Routine AssetBundleManager::DownloadDiffList(BundleAllInfo local, BundleAllInfo remote, Result callback) const {
  const std::filesystem::path staging = BundlePlaces::StagingFolder();
  std::error_code ignored;
  std::filesystem::remove_all(staging, ignored);  // What a stopped update left.
  const auto differences = CollectDiffList(local, remote);
  for (const auto& difference : differences) {
    bool stored = false;
    for (int attempt = 0; attempt < kMostAttempts && !stored; ++attempt) {
      // Find has a result here, as the names were taken from this same record.
      co_await DownLoadAssetBundle(*remote.Find(difference.first), nullptr, Into(stored));
    }
    // One bundle that fails three times ends the whole update: the staged files go, and the old
    // bundles stay.
    if (!stored) {
      std::filesystem::remove_all(staging, ignored);
      co_return callback(false);
    }
  }
  callback(UpdateBundleInfo(remote));
}

Routine AssetBundleManager::DownLoadAssetBundle(BundleInfoData bundle, std::function<void(float)> progress,
                                                Result completed) const {
  if (!IsStorable(bundle.BundleName)) co_return completed(false);
  const auto download = AskServer(bundle.BundleName);
  while (!download->done) {
    if (progress) progress(download->progress);
    co_await Seconds(kLookInterval);
  }
  const std::string& file = download->bytes;
  // The file must fit its description and open as a bundle before it is written, so a damaged one
  // counts as a failed attempt.
  if (!download->Succeeded() || !bundle.Describes(file) || !AssetBundle::FromBytes(file)) co_return completed(false);
  if (progress) progress(1);
  completed(Files::Replace(BundlePlaces::StagingFolder() / bundle.BundleName, file));
}

// Swaps whole folders: staging is completed first, then kept steps aside to old, and staging takes
// its name. A failure before the first rename leaves the bundles in use as they were.
bool AssetBundleManager::UpdateBundleInfo(const BundleAllInfo& record) {
  namespace fs = std::filesystem;
  const fs::path staging = BundlePlaces::StagingFolder();
  // For a path with a closing separator, parent_path() drops just that: "data/x/" gives "data/x",
  // and old becomes "data/x.old".
  const fs::path kept = BundlePlaces::PersistentFolder().parent_path();
  const fs::path old = fs::path(kept).replace_extension(".old");
  std::error_code error;
  const auto failed = [&](std::string_view step) {
    // The message is made first, because the clean-up below reuses the same error code.
    Log::Error(fmt::format("The update of the bundles cannot {}: {}", step, error.message()));
    fs::remove_all(staging, error);
    return false;
  };
  // The bundles that did not change join the new ones, and the version file is the last to come in.
  if (fs::exists(kept)) fs::copy(kept, staging, fs::copy_options::recursive | fs::copy_options::skip_existing, error);
  if (error) return failed("keep the bundles that did not change");
  // This replaces the old record, which the copy may have brought along.
  if (!Files::Replace(staging / versionName, Json::Write(record))) return failed("write its version file");
  // A folder cannot be renamed onto one that still has files, so leftovers of an earlier run go
  // first.
  fs::remove_all(old, error);
  if (fs::exists(kept)) fs::rename(kept, old, error);
  if (error) return failed("set the old bundles aside");
  fs::rename(staging, kept, error);
  if (error) {
    // Moving the old bundles back overwrites the error, so the first cause is kept for the log.
    const std::error_code cause = error;
    fs::rename(old, kept, error);
    error = cause;
    return failed("put the new bundles in place");
  }
  // The result is not checked, since the new bundles are in place and the next update clears this
  // folder again.
  fs::remove_all(old, error);
  return true;
}

}  // namespace seafront
