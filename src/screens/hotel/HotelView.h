#pragma once

#include "city/buildings/MaxPurchase.h"
#include "screens/buildings/BuyModeSwitch.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

class LongProssHelp;
class ParticleSystem;

/// Shows the hotel's figures, anew every second, and sells its levels, its camera and its guard.
class HotelView final : public WindowBase {
 public:
  /// `isUpgrade`: the player has just asked for levels.
  void UpdateView(bool isUpgrade);
  /// Redraws the level and the prices.
  void RefrashData(bool isUpgrade);
  void UpdateUpgardeHotelBtnStatus();
  void UpdateUpgardeType(UpgradeType mode);
  /// Asks for the levels that the button offers.
  void Upgarde();

 private:
  /// The widgets of something that is bought once.
  struct Improvement {
    void Show(bool isPossible, bool isOwned) const;

    Ref<Sprite> button;
    Ref<Node> ownedCover;
    Ref<Label> price;
    Ref<Label> description;
    Ref<ParticleSystem> particle;
  };

  void Bind(Fields& fields) override;
  void OnCreatWindow() override;
  void OnShowWindow(const WindowContext& context) override;

  void OnLevelClick();
  bool OnLevelHoldRepeat();
  void OnCameraClick();
  void OnGuardClick();
  void PlayProgressEffect();

  Ref<Node> closeGo;
  Ref<Node> closeGo2;
  Ref<Sprite> hotelUISprite;
  Ref<Label> currentLevelUILabel;
  Ref<Label> maxLevelUILabel;
  Ref<Sprite> progressUISprite;
  Ref<ParticleSystem> progressPs;
  Ref<Sprite> levelMaxProgress;
  Ref<Label> priceUILabel;
  Ref<Label> roomAmountnUILabel;
  Ref<Label> usingRoomsAmountUILabel;
  Ref<Sprite> increaseRoomBtnSprite;
  Ref<Node> increaseRoomMaskGo;
  Ref<Label> createRoomPriceUILabel;
  Ref<Label> upgardeBtnLabel;
  Ref<ParticleSystem> upLevelParticle;
  Improvement camera;
  Improvement guard;
  BuyModeSwitch buyModeSwitch;
  Ref<LongProssHelp> longProssHelp;

  MaxPurchase offer;  ///< What the level button buys now.
};

}  // namespace seafront
