/*
 * Turns the bytes of a zip file into assets held in memory and finds them by name and kind.
 * FromBytes fills the list once and hands the bundle out as const; the list keeps the order of the
 * archive's entries, which decides the asset that LoadAsset meets first.
 */
#include "ui/bundles/AssetBundle.h"

#include <algorithm>
#include <filesystem>

#include "platform/net/ZipArchive.h"

namespace seafront {

AssetType Asset::Type() const {
  // The match is case-sensitive, and a name with no known ending counts as text, so "a.PNG" is
  // Text.
  if (name.ends_with(".png") || name.ends_with(".jpg")) return AssetType::Texture;
  return name.ends_with(".wav") ? AssetType::Audio : AssetType::Text;
}

std::shared_ptr<const AssetBundle> AssetBundle::FromBytes(std::string_view file) {
  auto archive = ZipArchive::Read(file);
  if (!archive) return nullptr;
  auto bundle = std::make_shared<AssetBundle>();
  for (auto& [name, content] : archive->entries) {
    bundle->assets.push_back(std::make_shared<Asset>(Asset{std::move(name), std::move(content)}));
  }
  return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  names.reserve(assets.size());
  for (const auto& asset : assets) names.push_back(asset->name);
  return names;
}

std::shared_ptr<const Asset> AssetBundle::LoadAsset(std::string_view name, AssetType type) const {
  const auto found = std::ranges::find_if(assets, [&](const auto& asset) {
    // stem() drops the folders and the last extension: "icon" finds "ui/icon.png", while "ui/icon"
    // does not.
    const bool isNamed = name.empty() || asset->name == name || std::filesystem::path(asset->name).stem() == name;
    return isNamed && (type == AssetType::Any || asset->Type() == type);
  });
  return found != assets.end() ? *found : nullptr;
}

}  // namespace seafront
