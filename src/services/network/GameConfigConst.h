/*
 * Names configuration keys as compile-time views of string literals, so they cost no allocation
 * and stay valid for the whole run.
 */
#pragma once

#include <string_view>

namespace seafront::inline GameData::inline GameConfig {

/// The keys of a server's configuration.
struct GameConfigConst {
  // The values, not the identifiers, must match the server's spelling exactly, including case:
  // `Num_Of_Day` stands for "num_of_day".
  static constexpr std::string_view USER = "user";
  static constexpr std::string_view USER_DATA = "user_data";
  static constexpr std::string_view CONFIG = "config";
  static constexpr std::string_view SWITCH_CONFIG = "switch_config";
  static constexpr std::string_view VIDEO_CONFIG = "video_config";
  static constexpr std::string_view INTERSTITAL_CONFIG = "interstitial_config";
  static constexpr std::string_view CUSTOM_CONFIG = "custom_config";
  static constexpr std::string_view Num_Of_Day = "num_of_day";
  static constexpr std::string_view Group_Config = "group_config";
  static constexpr std::string_view Interstitial_Switch = "interstitial_switch";
};

}  // namespace seafront::inline GameData::inline GameConfig
