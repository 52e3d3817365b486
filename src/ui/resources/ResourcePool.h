#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/Singleton.h"
#include "platform/templates/Template.h"
#include "ui/resources/PositionDefine.h"

namespace seafront {

class Atlas;
struct AudioClip;
class Image;
class Material;

/// Loads resources by name and keeps them for the run. What is missing is logged, yields null and is looked for again
/// next time.
class ResourcePool : public Singleton<ResourcePool> {
 public:
  static constexpr std::string_view DEFAULT_PREFAB_FOLD = "Windows/";
  static constexpr std::string_view DEFAULT_TEXTURE_PATH = "Textures/";
  static constexpr std::string_view DEFAULT_ATLAS_PATH = "Atlas/";
  static constexpr std::string_view DEFAULT_MA_PATH = "Material/";
  static constexpr std::string_view DEFAULT_AUDIOS_PATH = "Audio/";
  static constexpr std::string_view DEFAULT_PREFAB_PATH = "Prefabs/";
  static constexpr std::string_view MUSIC_MANAGER_PATH = "Music/SoundManager";

  /// A window's template, or else a list item's.
  const Template* GetPrefab(std::string_view prefabName, bool isWindowPrefab);
  const Template* GetPrefab(std::string_view fullPath);
  const Template* GetBuildMapPrefab(std::string_view prefabName);
  const Template* GetOtherPrefab(std::string_view prefabName);
  const PositionDefine* GetPosConfig(std::string_view defineName);
  std::shared_ptr<const Image> GetTexture2D(std::string_view textureName);
  const Atlas* GetAtlas(std::string_view atlasName);
  std::shared_ptr<Material> GetMaterial(std::string_view maName);
  const AudioClip* GetAudioClip(std::string_view clipName);
  const Template* LoadSoundManager() { return Template::Load(MUSIC_MANAGER_PATH); }

  /// A new, active copy of a list item under `parent`; raises when its template is missing.
  static Node& CreateItem(std::string_view prefabName, Node& parent);

 private:
  template <class Resource>
  using Cache = std::map<std::string, Resource, std::less<>>;

  // Templates, atlases and sounds are kept by the engine itself.
  Cache<std::shared_ptr<const Image>> texture2dDic;
  Cache<std::shared_ptr<Material>> meterialDic;
  Cache<std::shared_ptr<const PositionDefine>> posDefineDic;
};

}  // namespace seafront
