#pragma once

#include "core/base/ComponentBase.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Texture.h"

namespace seafront {

/// The account block of the settings: a login button, or the user's name and picture with a logout button.
class LoginFB final : public ComponentBase {
 public:
  void InitView();
  void OnLoginBtnClick();
  /// Logs out.
  void OnGOTOFBClick();

 private:
  void Bind(Fields& fields) override;
  void OnComponentAwake() override;
  std::vector<MessageName> AddMessage() override { return {MessageName::DownLoadHeadIcon}; }
  void HandleMessage(const MessageBody& body) override;

  Ref<Node> beforeLoginGo;
  Ref<Node> afterLoginGo;
  Ref<Node> loginBntGo;
  Ref<Node> goToFBBtnGo;
  Ref<Label> userNameUILabel;
  Ref<Texture> headIcon;
};

}  // namespace seafront
