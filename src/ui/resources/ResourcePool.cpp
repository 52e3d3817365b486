/*
 * Turns a resource's name into a path by putting the folder of its kind in front, except for
 * atlases, which are found by name alone. Textures, materials and point lists pass through Cached,
 * which keeps them in this object's maps, while templates, atlases and sounds are asked of the
 * engine on every call. The getters answer null for what is missing, but CreateItem raises,
 * because it returns a reference.
 */
#include "ui/resources/ResourcePool.h"

#include "core/base/Debugger.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/resources/Settings.h"

namespace seafront {
namespace {

constexpr std::string_view kItemFolder = "Windows/ItemPrefab/";
constexpr std::string_view kMapPieceFolder = "Windows/TownBuildMap/";
constexpr std::string_view kPointListFolder = "Config/PathConfig/";

struct PointListFile {
  std::vector<std::vector<float>> points;

  void JsonKeys(auto key) { key("PosDefineModelList", points); }
};

// A missing file gives null, which Cached logs, but a file with no points or a malformed one
// raises. For example, [[1, 2], [3, 4]] gives two points, while [[1, 2, 3]] raises.
std::shared_ptr<const PositionDefine> LoadPointList(const std::string& path) {
  const auto file = LoadSettings<PointListFile>(path);
  if (!file) return nullptr;
  if (file->points.empty()) Raise("{}.json has no points", path);
  const auto list = std::make_shared<PositionDefine>();
  for (const auto& point : file->points) {
    if (point.size() != 2) Raise("{}.json: a point must have two numbers", path);
    list->PosDefineModelList.emplace_back(point[0], point[1]);
  }
  return list;
}

std::string InFolder(std::string_view folder, std::string_view name) { return std::string(folder).append(name); }

// Hands the resource back as it came, so a getter can wrap its load in this call; it works for raw
// and shared pointers alike.
template <class Resource>
Resource LoggedIfMissing(Resource resource, std::string_view name, std::string_view kind) {
  if (!resource) Debugger::LogError(fmt::format("{} this {} doesn't exit", name, kind));
  return resource;
}

template <class Cache>
auto Cached(Cache& cache, std::string_view folder, std::string_view name, std::string_view kind, auto load) {
  // The maps compare with std::less<>, so the lookup takes the string_view without building a
  // string.
  if (const auto found = cache.find(name); found != cache.end()) return found->second;
  typename Cache::mapped_type resource = LoggedIfMissing(load(InFolder(folder, name)), name, kind);
  // The key is the name without its folder. That is enough because each map is used with a single
  // folder.
  if (resource) cache.emplace(name, resource);
  return resource;
}

}  // namespace

// The flag decides the folder: ShopItem becomes Windows/ItemPrefab/ShopItem with false, but
// Windows/ShopItem with true.
const Template* ResourcePool::GetPrefab(std::string_view prefabName, bool isWindowPrefab) {
  return GetPrefab(InFolder(isWindowPrefab ? DEFAULT_PREFAB_FOLD : kItemFolder, prefabName));
}

const Template* ResourcePool::GetPrefab(std::string_view fullPath) {
  const Template* prefab = LoggedIfMissing(Template::Load(fullPath), fullPath, "prefab");
  if (prefab == nullptr) Debugger::LogError(fmt::format("{}return null", fullPath));
  return prefab;
}

const Template* ResourcePool::GetBuildMapPrefab(std::string_view prefabName) {
  return GetPrefab(InFolder(kMapPieceFolder, prefabName));
}

const Template* ResourcePool::GetOtherPrefab(std::string_view prefabName) {
  return LoggedIfMissing(Template::Load(InFolder(DEFAULT_PREFAB_PATH, prefabName)), prefabName, "prefab");
}

const PositionDefine* ResourcePool::GetPosConfig(std::string_view defineName) {
  // The raw pointer stays valid after the temporary shared pointer is gone, because the map holds
  // another one and nothing here removes entries.
  return Cached(posDefineDic, kPointListFolder, defineName, "PositionDefine", LoadPointList).get();
}

std::shared_ptr<const Image> ResourcePool::GetTexture2D(std::string_view textureName) {
  return Cached(texture2dDic, DEFAULT_TEXTURE_PATH, textureName, "texture", Image::Load);
}

const Atlas* ResourcePool::GetAtlas(std::string_view atlasName) {
  return LoggedIfMissing(SpriteLibrary::FindAtlas(atlasName), atlasName, "prefab");
}

std::shared_ptr<Material> ResourcePool::GetMaterial(std::string_view maName) {
  return Cached(meterialDic, DEFAULT_MA_PATH, maName, "material", Material::Load);
}

const AudioClip* ResourcePool::GetAudioClip(std::string_view clipName) {
  return LoggedIfMissing(AudioClip::Load(InFolder(DEFAULT_AUDIOS_PATH, clipName)), clipName, "audio clip");
}

Node& ResourcePool::CreateItem(std::string_view prefabName, Node& parent) {
  const Template* prefab = Instance().GetPrefab(prefabName, false);
  if (prefab == nullptr) Raise("the list item {} cannot be made", prefabName);
  Node& item = prefab->Instantiate(&parent);
  // The item is made active whatever state its template gives it.
  item.SetActive(true);
  return item;
}

}  // namespace seafront
