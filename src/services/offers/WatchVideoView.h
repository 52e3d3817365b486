#pragma once

#include <string>

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "services/offers/WatchVideoType.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// Offers the speed-up, the ship's visitors, the helicopter's gift or fast toll booths. The context's first parameter
/// is the `WatchVideoType`.
class WatchVideoView final : public WindowBase {
 public:
  static void CloseWindow() { GameUIUtils::CloseWindow(WindowID::WatchVideoView); }

 private:
  void Bind(Fields& fields) override;
  void OnCreatWindow() override;
  void OnShowWindow(const WindowContext& context) override;

  /// Fills in what is on offer and returns its small icon.
  const char* ShowInfo();
  void Accept();
  void Decline();

  Ref<Label> titleLabel;
  Ref<Label> descLabel;
  Ref<Sprite> iconSprite;
  Ref<Sprite> infoIconSprite;
  Ref<Label> infoLabel;
  Ref<Node> noThanksBtn;
  Ref<Node> watchVideoBtn;

  WatchVideoType watchType = WatchVideoType::SpeedUp;
};

}  // namespace seafront
