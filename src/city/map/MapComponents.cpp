#include "city/map/MapComponents.h"


//INC

namespace seafront {

void RegisterMapComponents(ComponentTypes& types) {
  types.Add<CityMapComponent, BuildingProgress, BillboardComponent, MainMapToyComponent>();
  types.Add<BuildingPotHelper, HiddenObject, ThemeParkPotHelper, AnimationEffect>();
  types.Add<BuildClickComponent, BuildableHint, BuildingBlockComponent, BuildingBreakTip, BuildingUpgradeTip, PlotUnlockTipComponent>();
  types.Add<HotelComponent, TollStationComponent, FastThrounghComponent, VendingMachineComponent>();
  types.Add<CameraComponent, CameraControl, MapController>();
  types.Add<WayPointEffect, RacingCarMove, PlaneSimpleComponent, MotionOfAnObject, PeoplePatrol, SetTrackPathUtil, Bullet>();
}

}  // namespace seafront
