/*
 * Switches a lane's row between its built, buildable and locked faces, and fills the one that
 * shows.
 */
#include "screens/toll/TollStationUpgradeItemView.h"

#include "platform/templates/Fields.h"
#include "screens/toll/TollStationBuildedItemView.h"
#include "screens/toll/TollStationWaitBuildItemView.h"

namespace seafront {

void TollStationUpgradeItemView::Bind(Fields& fields) {
  fields.Required("tollStationBuildedItemView", tollStationBuildedItemView);
  fields.Required("tollStationWaitBuildItemView", tollStationWaitBuildItemView);
  fields.Required("tollStationLockItemView", tollStationLockItemView);
}

void TollStationUpgradeItemView::UpdateItem(TollStationItemType face, int position) {
  // All three are set on every call, so a row whose lane has just been built leaves no old face
  // behind.
  tollStationBuildedItemView->Object().SetActive(face == TollStationItemType::Builded);
  tollStationWaitBuildItemView->Object().SetActive(face == TollStationItemType::WaitBuild);
  tollStationLockItemView->Object().SetActive(face == TollStationItemType::Lock);
  if (face == TollStationItemType::Builded) tollStationBuildedItemView->UpdateItem(position);
  // Takes no position, because its price and purchase concern the station's next lane, whichever
  // row shows it.
  if (face == TollStationItemType::WaitBuild) tollStationWaitBuildItemView->UpdateItem();
}

}  // namespace seafront
