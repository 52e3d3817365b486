#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace seafront {

/// Each bundle is named after its member.
enum class BundleNameEnum { prefab = 0, music = 1, alone = 2, config = 3 };

/// The kind of an asset, which its file extension tells.
enum class AssetType { Any, Text, Texture, Audio };

/// One file of a bundle.
struct Asset {
  std::string name;
  std::string bytes;

  AssetType Type() const;
};

/// Assets that travel together, as a zip file.
class AssetBundle {
 public:
  /// Null when the file is no bundle.
  static std::shared_ptr<const AssetBundle> FromBytes(std::string_view file);

  std::vector<std::string> GetAllAssetNames() const;
  /// The first asset of that type with that path, or that file name without extension; any name will do for an empty
  /// one. Null when there is none. An asset may outlive its bundle.
  std::shared_ptr<const Asset> LoadAsset(std::string_view name, AssetType type) const;

 private:
  std::vector<std::shared_ptr<const Asset>> assets;
};

/// The list of a place's bundles: a JSON asset of the manifest bundle.
struct AssetBundleManifest {
  std::vector<std::string> AllAssetBundles;

  void JsonKeys(auto key) { key("AllAssetBundles", AllAssetBundles); }
};

}  // namespace seafront
