/*
 * Declares a window that listens for cash changes and answers them by redrawing its price button.
 */
#pragma once

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// Offers the city reset: its price, what it brings and what is lost.
class ResetCityView final : public WindowBase {
 private:
  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;
  std::vector<MessageName> AddMessage() override { return {MessageName::CashChangeAction}; }
  // Cash affects only the price button here; the level texts and the choice of panels keep what
  // OnShowWindow set.
  void HandleMessage(const MessageBody& /*body*/) override { RefreshPrice(); }

  void ShowLevel();
  void RefreshPrice();

  Ref<Node> closeGo;
  Ref<Sprite> btnUISprite;
  Ref<Sprite> iconUISprite;
  Ref<Label> priceUILabel;
  Ref<Label> levelUILabel;
  Ref<Label> defaultLeftUILabel;
  Ref<Label> defaultRightUILabel;
  Ref<Label> defaultMaxUILabel;
  Ref<Node> defaultUIGo;
  Ref<Node> maxUIGo;
  Ref<Node> defaultBtnGo;
  Ref<Node> maxBtnGo;
};

}  // namespace seafront
