#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/Download.h"

namespace seafront {

/// Where bundles lie on the device, and the one way to read an address.
class BundlePlaces {
 public:
  static constexpr std::string_view kAssetBundlesPath = "/ab/";

  /// The address of a file that is shipped with the application.
  static std::string Streaming(std::string_view name);
  /// Holds the newer copies that updates have brought.
  static std::filesystem::path PersistentFolder();
  /// Where an update gathers the new folder until every bundle is in; beside the persistent one, on the same disk.
  static std::filesystem::path StagingFolder();

  /// A file, by its path or its "file://" or "jar:file://" address, is read at once; anything else is downloaded.
  /// Never give it an address from outside the game: that must go to the downloader, which reads no files.
  static std::shared_ptr<const Download> Fetch(const std::string& address);
};

}  // namespace seafront
