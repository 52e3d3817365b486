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

void RegisterGameComponents(ComponentTypes& types) {
  RegisterWindowComponents(types);
  RegisterCommonComponents(types);
  RegisterMainScreenComponents(types);
  RegisterAdaptationComponents(types);
  RegisterEffectComponents(types);
  RegisterLanguageComponents(types);
  RegisterBuildingWindowComponents(types);
  RegisterTollWindowComponents(types);
  types.Add<HotelView>();
  types.Add<GameController, Timer, FpsShowUtils>();
  types.Add<SoundManager, MaxAdManager>();
  RegisterTaskComponents(types);
  RegisterBuffComponents(types);
  RegisterMarketingComponents(types);
  RegisterVipComponents(types);
  RegisterResetComponents(types);
  RegisterOfflineComponents(types);
  RegisterManagerComponents(types);
  types.Add<WatchVideoView>();
  RegisterMoverComponents(types);
  RegisterSettingsComponents(types);
  types.Add<GameTestView, NumericalTest>();
  RegisterMapComponents(types);
  RegisterMapScreenComponents(types);
  RegisterGuideComponents(types);
  RegisterToyComponents(types);
  RegisterDailyComponents(types);
  RegisterMiniGameComponents(types);
  RegisterShopComponents(types);
}

}  // namespace seafront
