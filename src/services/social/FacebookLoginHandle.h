#pragma once

#include <functional>
#include <string>

#include "platform/sdk/SocialService.h"

namespace seafront::inline GameUtils {

/// The game's calls into the social network: its start at launch, and the login.
class FacebookLoginHandle {
 public:
  using OnFBLoginSucced = std::function<void(const SocialAccessToken& token)>;
  using OnFBLoginFaild = std::function<void(bool isCancel, const std::string& errorInfo)>;

  static void Init();
  static void FBLogin(OnFBLoginSucced succeeded, OnFBLoginFaild failed);
  static void FBGetAPPLinkUrl();
  /// Empty until the network has answered.
  static const std::string& AppLinkUrl();

 private:
  std::string appLinkUrl;
};

}  // namespace seafront::inline GameUtils
