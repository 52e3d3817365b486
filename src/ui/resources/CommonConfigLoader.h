#pragma once

#include <string>

#include "core/base/Singleton.h"

namespace seafront {

/// The addresses that the game can open.
struct CommonConfig {
  std::string SocialPage;
  std::string GoogleStorePage;
  std::string AppStorePage;

  void JsonKeys(auto key) {
    key("SocialPage", SocialPage);
    key("GoogleStorePage", GoogleStorePage);
    key("AppStorePage", AppStorePage);
  }
};

/// Loads the common settings once; raises when they are missing.
class CommonConfigLoader : public Singleton<CommonConfigLoader> {
 public:
  static constexpr std::string_view CONFIG_DIRECTORY = "Config";

  CommonConfigLoader();

  const std::string& Facebook_MainPage() const { return configModel.SocialPage; }
  const std::string& StorePage() const;

 private:
  CommonConfig configModel;
};

}  // namespace seafront
