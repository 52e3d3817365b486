#pragma once

#include "platform/widgets/Label.h"
#include "services/social/LoginFB.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// The sound switches, the ways to the languages and the help, the version, and the player's account and id.
class SettingView final : public WindowBase {
 private:
  /// A switch whose two looks are buttons of their own.
  struct Switch {
    Ref<Node> on;
    Ref<Node> off;

    void Init(bool isOpen, const std::function<void(bool)>& apply) const;
    void Show(bool isOpen) const;
  };

  void Bind(Fields& fields) override;
  void OnCreatWindow() override;
  void InitAccount();
  /// Without an account the card keeps no room for one.
  void FoldAccountAway();

  Ref<Node> closeBtn;
  Ref<Node> languagesBtn;
  Ref<Node> fbMainPageGo;
  Ref<Node> helpBtn;
  Ref<Node> fbGo;
  Ref<LoginFB> loginFB;
  Ref<Label> uidCopyBtnGo;
  Ref<Label> versionLabel;
  Ref<Widget> card;
  Ref<Widget> compactCard;
  Switch soundBtn;
  Switch musicBtn;
};

}  // namespace seafront
