/*
 * Registers the component classes of the map with the given ComponentTypes in one call, grouped by
 * role. Its header only forward-declares ComponentTypes, so callers need none of the component
 * headers included here.
 */
#include "city/map/MapComponents.h"

#include "city/ambient/Bullet.h"
#include "city/ambient/MotionOfAnObject.h"
#include "city/ambient/PeoplePatrol.h"
#include "city/ambient/PlaneSimpleComponent.h"
#include "city/ambient/RacingCarMove.h"
#include "city/ambient/SetTrackPathUtil.h"
#include "city/ambient/WayPointEffect.h"
#include "city/camera/CameraComponent.h"
#include "city/camera/CameraControl.h"
#include "city/camera/MapController.h"
#include "city/hotel/HotelComponent.h"
#include "city/map/BillboardComponent.h"
#include "city/map/BuildingProgress.h"
#include "city/map/CityMapComponent.h"
#include "city/map/MainMapToyComponent.h"
#include "city/map/decorations/AnimationEffect.h"
#include "city/map/decorations/BuildingPotHelper.h"
#include "city/map/decorations/HiddenObject.h"
#include "city/map/decorations/ThemeParkPotHelper.h"
#include "city/map/widgets/BuildClickComponent.h"
#include "city/map/widgets/BuildableHint.h"
#include "city/map/widgets/BuildingBlockComponent.h"
#include "city/map/widgets/BuildingBreakTip.h"
#include "city/map/widgets/BuildingUpgradeTip.h"
#include "city/map/widgets/PlotUnlockTipComponent.h"
#include "city/toll/FastThrounghComponent.h"
#include "city/toll/TollStationComponent.h"
#include "city/vending/VendingMachineComponent.h"
#include "platform/templates/ComponentTypes.h"

namespace seafront {

// A new map component needs both its include above and an entry in one of these lists; this
// function registers nothing that is not named here.
void RegisterMapComponents(ComponentTypes& types) {
  types.Add<CityMapComponent, BuildingProgress, BillboardComponent, MainMapToyComponent>();
  // Decorations, which mostly follow a building's stage.
  types.Add<BuildingPotHelper, HiddenObject, ThemeParkPotHelper, AnimationEffect>();
  // Tap targets, signs and tips.
  types.Add<BuildClickComponent, BuildableHint, BuildingBlockComponent, BuildingBreakTip, BuildingUpgradeTip,
            PlotUnlockTipComponent>();
  // Facilities that live in their own folders outside the map's.
  types.Add<HotelComponent, TollStationComponent, FastThrounghComponent, VendingMachineComponent>();
  types.Add<CameraComponent, CameraControl, MapController>();
  // Ambient movers and effects.
  types.Add<WayPointEffect, RacingCarMove, PlaneSimpleComponent, MotionOfAnObject, PeoplePatrol, SetTrackPathUtil,
            Bullet>();
}

}  // namespace seafront
