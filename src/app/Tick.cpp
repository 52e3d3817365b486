// The game clock's one-second tick. Each callee decides for itself whether it has anything to do.

#include "city/helicopter/PlaneManager.h"
#include "city/hotel/HotelManager.h"
#include "city/ship/ShipManager.h"
#include "core/base/InstanceManager.h"
#include "core/time/GameTimeManager.h"
#include "features/buffs/BuildingSpeedUpManager.h"
#include "features/buffs/FastThroughManager.h"
#include "features/daily/GeneralRewardManager.h"
#include "features/marketing/MarketingManager.h"
#include "features/vip/VIPPublicizeManager.h"

namespace seafront {

// The calls run one after another, so an exception from one skips the rest of that tick. The seven
// managers taken from InstanceManager come through accessors that call Init first, so each has
// been initialised before its update. GeneralRewardManager is a singleton of its own and gets no
// such call here.
void GameTimeManager::UpateState() {
  InstanceManager::MarketingManager().UpdateState();
  InstanceManager::PlaneManager().UpdateState();
  InstanceManager::FastThroughManager().UpdateShowState();
  InstanceManager::ShipManager().UpdateState();
  InstanceManager::VIPPublicizeManager().UpdateState();
  InstanceManager::BuildingSpeedUpManager().UpdateShowState();
  InstanceManager::HotelManager().ReceiveRewardForSecond();
  GeneralRewardManager::Instance().UpdateEggFrenzyCountDown();
}

}  // namespace seafront
