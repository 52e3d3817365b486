/*
 * Builds a scrolling list with one row for each stage the manager holds for a building.
 * `OnCreatWindow` wires the close button and fits the scroll area; `OnShowWindow` takes the
 * building from the context and hands it to `InitView`, which adds the rows.
 */
#include "screens/buildings/BuildingDevelopView.h"

#include "city/buildings/BuildingManager.h"
#include "core/base/InstanceManager.h"
#include "platform/controls/Grid.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Anchor.h"
#include "screens/buildings/BuildingDevelopItem.h"
#include "ui/adaptation/AdapterUtils.h"
#include "ui/resources/ResourceConst.h"
#include "ui/resources/ResourcePool.h"

namespace seafront {

void BuildingDevelopView::Bind(Fields& fields) {
  fields.Required("_ClostBtn", clostBtn);
  fields.Required("_UIGrid", uiGrid);
  fields.Required("_ScrollView", scrollView);
  fields.Required("_DargScrollView", dargScrollView);
  fields.Required("_ScrollViewBgWidget", scrollViewBgWidget);
}

void BuildingDevelopView::OnCreatWindow() {
  clostBtn->OnClick(Closer());
  AdapterUtils::AdaptScrollView(*scrollView, *scrollViewBgWidget, *dargScrollView);
  // Runs after the fitting above, so that anchors below the background are applied to its outcome.
  for (Anchor* anchor : scrollViewBgWidget->Object().AllInChildren<Anchor>()) anchor->Apply();
}

void BuildingDevelopView::OnShowWindow(const WindowContext& context) {
  InitView(ContextAs<BaseWindowContextData>(context).Parameter<BuildingType>(0));
}

void BuildingDevelopView::InitView(BuildingType type) {
  const BuildingManager& buildings = InstanceManager::BuildingManager();
  const int level = buildings.GetBuildingData(type).Level;
  for (const auto& [id, stage] : buildings.GetBuildingChangeConfigDic(type)) {
    Node& item = ResourcePool::CreateItem(ResourceConst::BUILDIND_DEVELOP_ITEM, uiGrid->Object());
    item.Get<BuildingDevelopItem>().InitItem(level, stage);
  }
  // Once, after the last row is in, so that the grid lays out all of them.
  uiGrid->Reposition();
}

}  // namespace seafront
