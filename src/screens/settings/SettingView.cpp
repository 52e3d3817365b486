/*
 * Fills the settings window once, at creation. The two switches start from the saved sound and
 * music states and pass each flip to SoundManager. The account part depends on the user id: with
 * one, the login view and the copy button are set up; without one, the account nodes are hidden
 * and the card shrinks.
 */
#include "screens/settings/SettingView.h"

#include "core/save/CommonDataHandler.h"
#include "platform/base/Device.h"
#include "platform/base/Format.h"
#include "platform/localization/Localization.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Anchor.h"
#include "services/social/UserBasicInfo.h"
#include "ui/dialogs/Toast.h"
#include "ui/resources/CommonConfigLoader.h"
#include "ui/sound/SoundManager.h"

namespace seafront {

void SettingView::Bind(Fields& fields) {
  fields.Required("_CloseBtn", closeBtn);
  fields.Required("_VersionLabel", versionLabel);
  fields.Required("_FBGo", fbGo);
  fields.Required("LoginFB", loginFB);
  fields.Required("_UIDCOPYBtnGo", uidCopyBtnGo);
  fields.Required("_LanguagesBtn", languagesBtn);
  fields.Required("_SoundBtnOn", soundBtn.on);
  fields.Required("_SoundBtnOff", soundBtn.off);
  fields.Required("_MusicBtnOn", musicBtn.on);
  fields.Required("_MusicBtnOff", musicBtn.off);
  fields.Required("_FBMainPageGo", fbMainPageGo);
  fields.Required("_HelpBtn", helpBtn);
  fields.Required("_Card", card);
  fields.Required("_CompactCard", compactCard);
}

void SettingView::OnCreatWindow() {
  CommonDataHandler& saved = CommonDataHandler::Instance();
  soundBtn.Init(saved.GameSourceState(), [](bool open) { SoundManager::Instance().ChangeSourceState(open); });
  musicBtn.Init(saved.GameMusicState(), [](bool open) { SoundManager::Instance().ChangeMusicState(open); });
  closeBtn->OnClick(Closer());
  languagesBtn->OnClick([] { GameUIUtils::ShowWindow(WindowID::LanguageSelectView); });
  fbMainPageGo->OnClick([] { Runtime::GetHost().device->OpenUrl(CommonConfigLoader::Instance().Facebook_MainPage()); });
  helpBtn->OnClick([] { GameUIUtils::ShowWindow(WindowID::HelpView); });
  versionLabel->SetText(Format("v{0}", UserBasicInfo::Instance().GetAppVersion()));
  InitAccount();
}

void SettingView::InitAccount() {
  const std::string userId = UserBasicInfo::Instance().GetUID();
  fbGo->SetActive(!userId.empty());
  uidCopyBtnGo->Object().SetActive(!userId.empty());
  // Without an id, InitView is not called on loginFB and the copy button gets no text or handler.
  if (userId.empty()) {
    FoldAccountAway();
    return;
  }

  loginFB->InitView();
  uidCopyBtnGo->SetText(userId);
  uidCopyBtnGo->Object().OnClick([] {
    Runtime::GetHost().device->CopyToClipboard(CommonDataHandler::Instance().UserId());
    ShowToast(Localization::Get("CopySuccess_Tip"));
  });
}

void SettingView::FoldAccountAway() {
  card->SetSize(compactCard->Size());
  // The anchors are applied after the resize so that they work from the new size. Inactive
  // children are included, so hidden nodes are placed too.
  for (Anchor* anchor : card->Object().AllInChildren<Anchor>(Inactive::Include)) anchor->Apply();
}

void SettingView::Switch::Init(bool isOpen, const std::function<void(bool)>& apply) const {
  // The handler keeps `this`, so the Switch must outlive the clicks on its buttons; here it is a
  // member of the window.
  const auto flip = [this, apply] {
    // No flag is stored: whether `on` is active is the state. The toggle sound is requested before
    // `apply` changes the setting.
    SoundManager::Instance().PlayOneShot(AudioClipType::Toggle_Switch);
    const bool open = !on->ActiveSelf();
    Show(open);
    apply(open);
  };
  // The starting state is only shown; `apply` runs on a click, not here.
  Show(isOpen);
  on->OnClick(flip);
  off->OnClick(flip);
}

void SettingView::Switch::Show(bool isOpen) const {
  on->SetActive(isOpen);
  off->SetActive(!isOpen);
}

}  // namespace seafront
