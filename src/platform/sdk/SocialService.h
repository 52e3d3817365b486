#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Clock.h"

namespace seafront {

struct SocialAccessToken {
  std::string text;
  Clock::TimePoint expiry;
};

/// How a login ended. Whether it succeeded is told by `SocialService::IsLoggedIn`.
struct SocialLoginResult {
  bool cancelled = false;
  std::string error;
};

struct SocialProfile {
  std::string name;
  std::string pictureUrl;
};

/// A social network: its login and its log of app events.
class SocialService {
 public:
  virtual ~SocialService() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(std::function<void()> done, std::function<void(bool gameVisible)> visibilityChanged) = 0;
  /// The network's own launch event.
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, float valueToSum) = 0;
  virtual void RequestAppLink(std::function<void(const std::string& url)> answer) = 0;
  virtual void LogIn(const std::vector<std::string>& readPermissions,
                     std::function<void(const SocialLoginResult&)> answer) = 0;
  /// Answers only while a user is logged in.
  virtual void RequestProfile(std::function<void(const SocialProfile&)> answer) = 0;
  virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;

  bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }
};

}  // namespace seafront
