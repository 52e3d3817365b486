#include "screens/reset/UnlockCityAnimaView.h"

#include "core/messages/MessageManager.h"
#include "core/wallet/GameDataManager.h"
#include "platform/animation/Animation.h"

namespace seafront {
namespace {

constexpr float kCloudSeconds = 1.2F;

}  // namespace

void UnlockCityAnimaView::OnCreatWindow() {
  GameDataManager::Instance().IsCanMove = false;  // The end of the flight gives the camera back to the player.
  Object().Get<Animation>().Play("CloudMove");
  Delay(kCloudSeconds, [] {
    GameUIUtils::CloseWindow(WindowID::UnlockCityAnimaView);
    MessageManager::Instance().SendMessage(MessageName::ResetMoveCameraBegin);
  });
}

}  // namespace seafront
