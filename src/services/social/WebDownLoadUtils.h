#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Image.h"
#include "platform/scene/Routine.h"
#include "platform/widgets/Texture.h"

namespace seafront::inline GameUtils {

/// Users' pictures: downloaded once, kept as files and in memory, and announced with `DownLoadHeadIcon`.
class WebDownLoadUtils {
 public:
  /// Followed by the user id, it names both the picture's file and the store's entry for the address it came from.
  static constexpr std::string_view NATIVE_SAVE_KEY = "HeadTexture_";

  /// Shows the user's picture if it is in memory, and else the default one.
  static void SetUserHeadIcon(const std::string& userId, Texture& widget);
  /// Brings the picture into memory, from its file or from the address. An id that is no file name is refused.
  static void CheckHeadTexture(const std::string& userId, const std::string& url);

  static std::string GetUrlWithUserId(const std::string& userId);
  static void SaveUrlWithUserId(const std::string& userId, const std::string& url);

  /// A file that is damaged is downloaded again.
  static Routine LoadHeadTexture(std::filesystem::path path, std::string userId);
  static void DownLoadHeadTexture(const std::string& userId, const std::string& url, const std::filesystem::path& path);
  /// A failure is silent and changes nothing.
  static Routine WebLoadTexture(std::string url, std::string userId, std::filesystem::path path);

 private:
  using Pictures = std::map<std::string, std::shared_ptr<const Image>>;

  static Pictures& TextureDic();

  Pictures textureDic;
};

}  // namespace seafront::inline GameUtils
