/*
 * Draws the account block from the saved account and redraws it as the parts of a login arrive. A
 * successful login redraws once when the token is stored and again when the profile is; the
 * picture can come later still, announced by a message. Logging out clears the account and redraws
 * at once.
 */
#include "services/social/LoginFB.h"

#include "platform/templates/Fields.h"
#include "services/social/FacebookLoginManager.h"
#include "services/social/UserBasicInfo.h"
#include "services/social/WebDownLoadUtils.h"
#include "ui/dialogs/Toast.h"

namespace seafront {

void LoginFB::Bind(Fields& fields) {
  fields.Required("_BeforeLoginGo", beforeLoginGo);
  fields.Required("_AfterLoginGo", afterLoginGo);
  fields.Required("_LoginBntGo", loginBntGo);
  fields.Required("_GoToFBBtnGo", goToFBBtnGo);
  fields.Required("_UserNameUILabel", userNameUILabel);
  fields.Required("_HeadIcon", headIcon);
}

void LoginFB::OnComponentAwake() {
  loginBntGo->OnClick([this] { OnLoginBtnClick(); });
  goToFBBtnGo->OnClick([this] { OnGOTOFBClick(); });
}

void LoginFB::InitView() {
  const UserBasicInfo& user = UserBasicInfo::Instance();
  const bool loggedIn = FacebookLoginManager::Instance().IsHadLogin();
  if (loggedIn && !user.GetUserAvatar().empty()) {
    // This only starts the loading, so the next line shows the default picture until the user's
    // own is in memory; HandleMessage then sets it.
    WebDownLoadUtils::CheckHeadTexture(user.GetUID(), user.GetUserAvatar());
    WebDownLoadUtils::SetUserHeadIcon(user.GetUID(), *headIcon);
  }
  beforeLoginGo->SetActive(!loggedIn);
  afterLoginGo->SetActive(loggedIn);
  // A name is certain to be there, because IsHadLogin is true only if one is stored.
  if (loggedIn) userNameUILabel->SetText(user.GetUserName().value());
}

void LoginFB::OnLoginBtnClick() {
  // The window may have been closed by the time the network answers.
  const auto redraw = [block = Ref<LoginFB>(this)] {
    if (block) block->InitView();
  };
  FacebookLoginManager::Instance().LoginAction([redraw](bool loggedIn) {
    if (!loggedIn) return ShowToast(ToastConst::Get().NETWORK_ERROR);
    // If no name is stored yet, this still shows the login button, and the redraw after the
    // profile brings up the account.
    redraw();
    FacebookLoginManager::Instance().RequestProfile(redraw);
  });
}

void LoginFB::OnGOTOFBClick() {
  FacebookLoginManager::Instance().LoginOut();
  InitView();
}

void LoginFB::HandleMessage(const MessageBody& body) {
  const auto& userId = body.Get<std::string>(0);
  // The message carries the id of whichever user's picture was loaded, so those of other users are
  // passed over.
  if (userId == UserBasicInfo::Instance().GetUID()) WebDownLoadUtils::SetUserHeadIcon(userId, *headIcon);
}

}  // namespace seafront
