/*
 * Hands the game's component types to a ComponentTypes registry, through which templates know
 * them. Most areas list their types in a Register function of their own, and the rest are added
 * directly with types.Add. The constructor of Application runs this on the current registry before
 * it loads the first scene, and that order must stay, since the scene relies on the types being
 * known. Only types are passed on; no component is built here.
 */
#include "app/GameComponents.h"

#include "app/GameController.h"
#include "app/devtools/GameTestView.h"
#include "app/devtools/NumericalTest.h"
#include "city/MoverComponents.h"
#include "city/map/MapComponents.h"
#include "core/time/Timer.h"
#include "core/utils/FpsShowUtils.h"
#include "features/buffs/BuffComponents.h"
#include "features/daily/DailyComponents.h"
#include "features/marketing/MarketingComponents.h"
#include "features/minigame/MiniGameComponents.h"
#include "features/tasks/TaskComponents.h"
#include "features/toys/ToyComponents.h"
#include "features/vip/VipComponents.h"
#include "platform/templates/ComponentTypes.h"
#include "screens/buildings/BuildingWindowComponents.h"
#include "screens/hotel/HotelView.h"
#include "screens/main/MainScreenComponents.h"
#include "screens/manager/ManagerComponents.h"
#include "screens/map/MapScreenComponents.h"
#include "screens/offline/OfflineComponents.h"
#include "screens/reset/ResetComponents.h"
#include "screens/settings/SettingsComponents.h"
#include "screens/toll/TollWindowComponents.h"
#include "screens/tutorial/GuideComponents.h"
#include "services/offers/MaxAdManager.h"
#include "services/offers/WatchVideoView.h"
#include "services/shop/ShopComponents.h"
#include "ui/CommonComponents.h"
#include "ui/adaptation/AdaptationComponents.h"
#include "ui/effects/EffectComponents.h"
#include "ui/localization/LanguageComponents.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/WindowComponents.h"

namespace seafront {

// A new component has to be added in the Register function of its area or directly here, or
// templates will not know it.
void RegisterGameComponents(ComponentTypes& types) {
  types.Add<Timer, FpsShowUtils>();

  RegisterAdaptationComponents(types);
  RegisterCommonComponents(types);
  RegisterEffectComponents(types);
  RegisterLanguageComponents(types);
  RegisterWindowComponents(types);
  types.Add<SoundManager>();

  RegisterMapComponents(types);
  RegisterMoverComponents(types);

  RegisterShopComponents(types);
  // These two are added one by one, as no Register function for the offers is called here.
  types.Add<MaxAdManager, WatchVideoView>();

  RegisterBuffComponents(types);
  RegisterDailyComponents(types);
  RegisterMarketingComponents(types);
  RegisterMiniGameComponents(types);
  RegisterTaskComponents(types);
  RegisterToyComponents(types);
  RegisterVipComponents(types);

  RegisterBuildingWindowComponents(types);
  RegisterGuideComponents(types);
  RegisterMainScreenComponents(types);
  RegisterManagerComponents(types);
  RegisterMapScreenComponents(types);
  RegisterOfflineComponents(types);
  RegisterResetComponents(types);
  RegisterSettingsComponents(types);
  RegisterTollWindowComponents(types);
  types.Add<HotelView>();

  // GameController has to be known before the first scene loads, because the one placed there sets
  // up the whole run when it wakes.
  types.Add<GameController, GameTestView, NumericalTest>();
}

}  // namespace seafront
