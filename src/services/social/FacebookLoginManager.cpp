/*
 * Moves the social network's answers into the save store and judges from what is stored whether
 * the user is logged in. LoginAction stores the token and its expiry, but IsHadLogin also asks for
 * a name, which RequestProfile brings in a second step.
 */
#include "services/social/FacebookLoginManager.h"

#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"
#include "platform/sdk/OutsideServices.h"
#include "services/social/FacebookLoginHandle.h"
#include "services/social/UserBasicInfo.h"

namespace seafront {

void FacebookLoginManager::LoginAction(const std::function<void(bool)>& callback) {
  const auto succeeded = [callback](const SocialAccessToken& token) {
    UserBasicInfo::Instance().SetUserAccessToken(token.text);
    CommonDataHandler::Instance().SetFacebookExpiration(TimeUtils::GetUTCMilliSecondsByDateTime(token.expiry));
    callback(true);
  };
  // A cancelled login and an error are treated alike: the token is emptied, which is enough to
  // make IsHadLogin false.
  const auto failed = [callback](bool /*isCancel*/, const std::string& /*errorInfo*/) {
    UserBasicInfo::Instance().SetUserAccessToken("");
    callback(false);
  };
  FacebookLoginHandle::FBLogin(succeeded, failed);
}

void FacebookLoginManager::RequestProfile(std::function<void()> stored) {
  OutsideServices::Current().social.RequestProfile([stored = std::move(stored)](const SocialProfile& profile) {
    UserBasicInfo& user = UserBasicInfo::Instance();
    // LoginOut empties the token, so an answer that comes after it must not write the old name and
    // picture back.
    if (user.GetUserAccessToken().empty()) return;
    user.SetUserName(profile.name);
    user.SetUserAvatar(profile.pictureUrl);
    stored();
  });
}

void FacebookLoginManager::LoginOut() {
  UserBasicInfo& user = UserBasicInfo::Instance();
  user.SetUserAccessToken("");
  CommonDataHandler::Instance().SetFacebookExpiration(0);
  user.SetUserName("");
  user.SetUserEmail("");
  user.SetUserAvatar("");
}

bool FacebookLoginManager::IsHadLogin() const {
  const UserBasicInfo& user = UserBasicInfo::Instance();
  // The expiry and the clock are both in UTC milliseconds, and a token still counts in the very
  // millisecond in which it expires. The 0 that LoginOut stores lies long in the past.
  return !user.GetUserAccessToken().empty() &&
         CommonDataHandler::Instance().FacebookExpiration() >= TimeUtils::GetCurrentUTCMilliSeconds() &&
         user.GetUserName().has_value();
}

}  // namespace seafront
