/*
 * Answers questions about the player, the application and the device without keeping any fields of
 * its own. The account is read from and written to CommonDataHandler, while the other details come
 * from the host's device, the attribution service and the network configuration. As nothing is
 * cached here, each call sees the present state of its source.
 */
#include "services/social/UserBasicInfo.h"

#include "core/save/CommonDataHandler.h"
#include "core/utils/DeviceHelper.h"
#include "platform/base/Clock.h"
#include "platform/base/Device.h"
#include "platform/sdk/OutsideServices.h"
#include "services/network/NetworkConfigLoader.h"

namespace seafront {
namespace {

CommonDataHandler& SavedUser() { return CommonDataHandler::Instance(); }
const DeviceInfo& ThisDevice() { return Runtime::GetHost().device->Info(); }

}  // namespace

std::string UserBasicInfo::GetUID() const { return SavedUser().UserId(); }
// With an empty id, WebDownLoadUtils loads no picture and shows the default one.
void UserBasicInfo::ResetUID() { SavedUser().SetUserId(""); }

std::string UserBasicInfo::GetUserAccessToken() const { return SavedUser().UserAccessToken(); }
// An empty token stands for "logged out"; FacebookLoginManager stores one after a failed login and
// on logout.
void UserBasicInfo::SetUserAccessToken(const std::string& token) { SavedUser().SetUserAccessToken(token); }

std::optional<std::string> UserBasicInfo::GetUserName() const {
  std::string name = SavedUser().UserName();
  // The store holds an empty string when there is no name, which becomes nullopt here so that
  // callers can test for it.
  return name.empty() ? std::nullopt : std::optional(std::move(name));
}

void UserBasicInfo::SetUserName(const std::string& name) { SavedUser().SetUserName(name); }
std::string UserBasicInfo::GetUserEmail() const { return SavedUser().UserEmailString(); }
void UserBasicInfo::SetUserEmail(const std::string& address) { SavedUser().SetUserEmailString(address); }
std::string UserBasicInfo::GetUserAvatar() const { return SavedUser().UserAvatar(); }
void UserBasicInfo::SetUserAvatar(const std::string& url) { SavedUser().SetUserAvatar(url); }

std::string UserBasicInfo::GetAndroidId() {
  // The service is asked only while nothing is saved, so the id stays the same afterwards even if
  // the service's answer changes. If the service gives an empty id, the next call asks again.
  if (SavedUser().UserAndroidId().empty()) SavedUser().SetUserAndroidId(GetIDFV());
  return SavedUser().UserAndroidId();
}

// Reads the saved id, whereas GetIDFA asks the service on each call, so the two can differ.
std::string UserBasicInfo::GetGaid() const { return SavedUser().GoogleAdvertiseId(); }
std::string UserBasicInfo::GetIDFA() const { return OutsideServices::Current().attribution.AdvertisingId(); }
std::string UserBasicInfo::GetIDFV() const { return OutsideServices::Current().attribution.DeviceId(); }

std::string UserBasicInfo::GetAppVersion() const { return ThisDevice().applicationVersion; }
std::string UserBasicInfo::GetAppPkg() const { return ThisDevice().applicationId; }
std::string UserBasicInfo::GetAppId() const { return NetworkConfigLoader::Instance().ApplicationId(); }

std::string UserBasicInfo::GetCountry() const { return ThisDevice().country; }
std::string UserBasicInfo::GetLanguage() const { return ThisDevice().language; }

int UserBasicInfo::GetTimeZone() const {
  const Clock& clock = *Runtime::GetHost().clock;
  // The division drops the part of an hour, towards zero: an offset of +5:30 gives 5, and -3:30
  // gives -3.
  return static_cast<int>(clock.LocalOffset(clock.UtcNow()) / std::chrono::hours(1));
}

std::string UserBasicInfo::GetOsVersion() const { return ThisDevice().operatingSystem; }
std::string UserBasicInfo::GetDeviceModel() const { return ThisDevice().model; }
std::string UserBasicInfo::GetDeviceName() const { return ThisDevice().name; }
std::string UserBasicInfo::GetResolution() const { return DeviceHelper::getDeviceResolution(); }

}  // namespace seafront
