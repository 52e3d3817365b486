/*
 * Wraps the current social service in static calls whose results come back through callbacks. Init
 * starts the network and, once it is ready, asks for the app link, which is kept in the instance
 * that Runtime::Get returns so that AppLinkUrl can hand it out.
 */
#include "services/social/FacebookLoginHandle.h"

#include "platform/sdk/OutsideServices.h"
#include "services/analytics/RecordPointUtils.h"

namespace seafront::inline GameUtils {
namespace {

SocialService& SocialNetwork() { return OutsideServices::Current().social; }

}  // namespace

void FacebookLoginHandle::Init() {
  // A network that is already running is only activated again; the link request and the analytics
  // point belong to its first start.
  if (SocialNetwork().IsInitialized()) {
    SocialNetwork().ActivateApp();
    return;
  }
  const auto onReady = [] {
    SocialNetwork().ActivateApp();
    FBGetAPPLinkUrl();
    RecordPointUtils::SocialOpenAppPoint();
  };
  SocialNetwork().Initialize(onReady, [](bool /*gameVisible*/) {});
}

void FacebookLoginHandle::FBLogin(OnFBLoginSucced succeeded, OnFBLoginFaild failed) {
  SocialNetwork().LogIn({"public_profile", "email"}, [succeeded = std::move(succeeded),
                                                      failed = std::move(failed)](const SocialLoginResult& result) {
    // Whether a token now exists decides the outcome; the result only supplies the details of a
    // failure.
    const auto token = SocialNetwork().CurrentAccessToken();
    token ? succeeded(*token) : failed(result.cancelled, result.error);
  });
}

void FacebookLoginHandle::FBGetAPPLinkUrl() {
  SocialNetwork().RequestAppLink([](const std::string& url) { Runtime::Get<FacebookLoginHandle>().appLinkUrl = url; });
}

const std::string& FacebookLoginHandle::AppLinkUrl() { return Runtime::Get<FacebookLoginHandle>().appLinkUrl; }

}  // namespace seafront::inline GameUtils
