#include "ui/bundles/BundlePlaces.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/utils/PlatformUtils.h"
#include "platform/net/Downloader.h"
#include "platform/net/ZipArchive.h"
#include "platform/resources/Resources.h"
#include "platform/storage/Files.h"

namespace seafront {
namespace {

constexpr std::string_view kFileProtocol = "file://";
constexpr std::string_view kPackageProtocol = "jar:file://";
constexpr std::string_view kInsidePackage = "!/";

/// Reads "package!/entry".
std::optional<std::string> ReadFromPackage(std::string_view place) {
  // Splits at the first mark: "/data/base.apk!/assets/ab/x" gives the package "/data/base.apk" and
  // the entry "assets/ab/x".
  const size_t mark = place.find(kInsidePackage);
  if (mark == std::string_view::npos) return std::nullopt;
  // The whole package is read into memory for one entry, on each call.
  const auto package = ZipArchive::Read(Files::Read(place.substr(0, mark)).value_or(""));
  if (!package) return std::nullopt;
  const auto entry =
      std::ranges::find(package->entries, place.substr(mark + kInsidePackage.size()), &ZipArchive::Entry::name);
  return entry != package->entries.end() ? std::optional(entry->content) : std::nullopt;
}

std::shared_ptr<const Download> AsDownload(std::optional<std::string> file) {
  // A failed read is done as well. Callers must look at the error, not only at `done`.
  if (!file) return std::make_shared<Download>(Download{.done = true, .error = "cannot be read"});
  return std::make_shared<Download>(Download{.done = true, .progress = 1, .bytes = std::move(*file)});
}

std::string StreamingRoot() {
  if (PlatformUtils::IsEditorPlatform()) {
    return fmt::format("{}{}/Assets/StreamingAssets", kFileProtocol, std::filesystem::current_path().generic_string());
  }
  const std::string shipped = Runtime::GetHost().resources->Folder().generic_string();
  // On Android the resource folder is the package file itself, so the entry path follows "!/".
  // With the bundle path added it ends in "!/assets/ab/" and the name.
  if (PlatformUtils::IsAndoridPlatform()) return fmt::format("{}{}{}assets", kPackageProtocol, shipped, kInsidePackage);
  return fmt::format("{}{}/StreamingAssets", kFileProtocol, shipped);
}

}  // namespace

std::string BundlePlaces::Streaming(std::string_view name) {
  return fmt::format("{}{}{}", StreamingRoot(), kAssetBundlesPath, name);
}

std::filesystem::path BundlePlaces::PersistentFolder() {
  const std::filesystem::path root =
      PlatformUtils::IsEditorPlatform() ? std::filesystem::current_path() / "PersistentDataPath" : Files::DataFolder();
  // The path ends in a slash, because kAssetBundlesPath does. StagingFolder relies on that.
  return fmt::format("{}/StreamingAssets{}", root.string(), kAssetBundlesPath);
}

std::filesystem::path BundlePlaces::StagingFolder() {
  // For "root/StreamingAssets/ab/" parent_path only drops the trailing slash, and the extension
  // then makes it "root/StreamingAssets/ab.new". Without the slash, "ab" itself would be lost.
  return PersistentFolder().parent_path().replace_extension(".new");
}

std::shared_ptr<const Download> BundlePlaces::Fetch(const std::string& address) {
  // Without a scheme the address is a plain path.
  if (address.find("://") == std::string::npos) return AsDownload(Files::Read(address));
  if (address.starts_with(kFileProtocol)) return AsDownload(Files::Read(address.substr(kFileProtocol.size())));
  if (address.starts_with(kPackageProtocol))
    return AsDownload(ReadFromPackage(address.substr(kPackageProtocol.size())));
  return Runtime::GetHost().downloader->Get(address);
}

}  // namespace seafront
