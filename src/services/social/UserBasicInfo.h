#pragma once

#include <optional>
#include <string>

#include "core/base/Singleton.h"

namespace seafront {

/// The one place to ask who the player is, and what application and device they play on.
class UserBasicInfo : public Singleton<UserBasicInfo> {
 public:
  std::string GetUID() const;
  void ResetUID();

  // The stored account of the social network.
  std::string GetUserAccessToken() const;
  void SetUserAccessToken(const std::string& token);
  /// Nothing while no name is stored.
  std::optional<std::string> GetUserName() const;
  void SetUserName(const std::string& name);
  std::string GetUserEmail() const;
  void SetUserEmail(const std::string& address);
  /// The address of the user's picture.
  std::string GetUserAvatar() const;
  void SetUserAvatar(const std::string& url);

  /// The saved device id, or else the attribution service's, which is then saved.
  std::string GetAndroidId();
  /// The saved advertising id.
  std::string GetGaid() const;
  // The attribution service's advertising id and device id.
  std::string GetIDFA() const;
  std::string GetIDFV() const;

  std::string GetAppVersion() const;
  std::string GetAppPkg() const;
  std::string GetAppId() const;

  std::string GetCountry() const;
  std::string GetPlatform() const { return "Android"; }
  std::string GetLanguage() const;
  /// Whole hours by which local time is ahead of UTC.
  int GetTimeZone() const;
  std::string GetMcc_Mnc() const { return {}; }
  std::string GetCarrier() const { return {}; }
  std::string GetOsVersion() const;
  std::string GetDeviceModel() const;
  std::string GetDeviceName() const;
  std::string GetResolution() const;
};

}  // namespace seafront
