/*
 * Pictures the shop as a list of sections, after purchases, and with its packs already bought.
 * Purchases go through real taps, while the wallet and the bought flags are set directly on their
 * singletons. That happens before the shop button is tapped, so the window opens on the prepared
 * state.
 */
#include "core/save/CommonDataHandler.h"
#include "core/wallet/GameDataManager.h"
#include "gallery/Gallery.h"
#include "support/CityState.h"

namespace seafront {
namespace {

void EnterShop(Studio& game) {
  game.Start({.buildings = 3});
  GameDataManager::Instance().GoodsChange(ItemType::GoldBrick, 1250, true);
  game.Tap("MainView/ShopBtn");
  game.Wait(1s);
}

void ShowShopSections(Studio& game) {
  EnterShop(game);
  game.Snap("1-packs");
  game.ScrollTo(game.At("CardPack/Buy"));
  game.SnapAfter(1s, "2-gifts");
  game.Tap("GoldTab");
  game.SnapAfter(500ms, "3-gold");
  game.Tap("CardBoxTab");
  game.SnapAfter(500ms, "4-card-boxes");
  game.Tap("CashBoxTab");
  game.Tap("CashBoxItem");
  game.SnapAfter(1s, "5-cash-boxes");
  // The same item is tapped twice: the first tap leads to the box picture, this one to the payout.
  game.Tap("CashBoxItem");
  game.SnapAfter(500ms, "6-payout");
}

void ShowPackRewards(Studio& game) {
  EnterShop(game);
  // The first entry spells out std::pair to fix the list's type, which the braced entries after it
  // rely on.
  for (const auto& [name, button] :
       {std::pair{"limited", "LimitedPack/Buy"}, {"once", "OncePack/Buy"}, {"gift", "GiftCard[2]/2"}}) {
    game.Tap(button);
    game.SnapAfter(800ms, name);
    game.Tap("NewPackageSuccess/Ok");
    game.Wait(1s);
  }
  game.Snap("taken");
}

void ShowShopSoldOut(Studio& game) {
  game.Start({.buildings = 3});
  CommonDataHandler& saved = CommonDataHandler::Instance();
  saved.SetHaveBuyOncePackage(true);
  saved.SetHaveBuyCardLimitPackage(true);
  saved.SetHaveBuyCardNormalPackage(true);
  saved.SetLimitGiftPackList({1, 1, 1});
  game.Tap("MainView/ShopBtn");
  game.Wait(1s);
}

}  // namespace

const Shots kShopShots{
    {"shop-list", ShowShopSections}, {"shop-reward", ShowPackRewards}, {"shop-sold-out", ShowShopSoldOut}};

}  // namespace seafront
