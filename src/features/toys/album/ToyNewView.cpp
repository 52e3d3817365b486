/*
 * Builds the album window and deals the toys out to an owned and a missing grid. OnShowWindow
 * creates the cells, UpdateView gives each toy the next cell, state by state, and
 * UpdateTopBaseInfo shows the chosen toy at the top. Cells and toys share one index, on which
 * clicks and selection rely. When the shop closes, the toys are dealt again, since their states
 * may have changed.
 */
#include "features/toys/album/ToyNewView.h"

#include "core/base/InstanceManager.h"
#include "features/toys/ToyManager.h"
#include "platform/templates/Fields.h"
#include "ui/adaptation/AdapterUtils.h"
#include "ui/resources/ResourceConst.h"
#include "ui/resources/ResourcePool.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

constexpr int kShopCardBoxSection = 2;

}  // namespace

void ToyNewView::Bind(Fields& fields) {
  fields.Required("_ScrollView", scrollView);
  fields.Required("_DargScrollView", dargScrollView);
  fields.Required("_UITable", table);
  fields.Required("_UIGrid1", ownedGrid);
  fields.Required("_UIGrid2", missingGrid);
  fields.Required("_ActiveTitle", activeTitle);
  fields.Required("_NoActiveTitle", noActiveTitle);
  fields.Required("_CloseGo", closeGo);
  fields.Required("_BtnGo", btnGo);
  fields.Required("_ToyNewTopView", topView);
}

void ToyNewView::OnShowWindow(const WindowContext& /*context*/) {
  AdapterUtils::AdaptScrollView(*scrollView, *dargScrollView, true);
  btnGo->OnClick(OnGetMoreBtnClick);
  closeGo->OnClick(Closer());
  for (const BaseToySaveModel* toy : InstanceManager::ToyManager().Records()) {
    // UpdateToyItem takes one cell per toy, so there must be at least as many cells as the three
    // state lists hold together.
    if (toy->Row().ToyBuffOpen) AddCell();
  }
  UpdateView();
  UpdateTopBaseInfo();
}

void ToyNewView::HandleMessage(const MessageBody& body) {
  if (body.Get<WindowID>(0) != WindowID::ShopView) return;
  UpdateView();
  UpdateTopBaseInfo();
}

void ToyNewView::AddCell() {
  const int index = static_cast<int>(allToyNewCellItemList.size());
  Node& cell = ResourcePool::CreateItem(ResourceConst::Toy_New_Cell_Item, table->Object());
  cell.SetName(std::to_string(index));
  // The handler keeps the index and not the toy, because a new deal can put another toy on the
  // same cell.
  cell.OnClick([this, index] { OnClickToyItem(index); });
  allToyNewCellItemList.emplace_back(cell.Get<ToyNewCellItem>());
}

void ToyNewView::UpdateView() {
  allBaseToySaveModelList.clear();
  // The order of these calls sets the indices: with 2 owned, 3 in reach and 1 locked, cells 0 and
  // 1 go to the owned grid, and cells 2 to 4 and then 5 to the missing grid.
  const bool anyOwned = UpdateToyItem(ChoiceToyState::Active, *ownedGrid);
  const bool anyInReach = UpdateToyItem(ChoiceToyState::NoActive_Builded, *missingGrid);
  const bool anyLocked = UpdateToyItem(ChoiceToyState::NoActive_NoBuilded, *missingGrid);
  activeTitle->SetActive(anyOwned);
  ownedGrid->Object().SetActive(anyOwned);
  noActiveTitle->SetActive(anyInReach || anyLocked);
  ownedGrid->Reposition();
  missingGrid->Reposition();
  table->Reposition();
}

bool ToyNewView::UpdateToyItem(ChoiceToyState state, Grid& grid) {
  const LiveToys toys = InstanceManager::ToyManager().GetActiveToyDataByActiveAndToyState(state);
  for (BaseToySaveModel* toy : toys) {
    const int index = static_cast<int>(allBaseToySaveModelList.size());
    allBaseToySaveModelList.push_back(toy);
    ToyNewCellItem& cell = *allToyNewCellItemList.at(index);
    // The cell may sit in the other grid from an earlier deal, so its parent is set each time.
    cell.Object().SetParent(&grid.Object());
    cell.UpdateItem(*toy, index, selectToyIndex);
  }
  return !toys.empty();
}

void ToyNewView::UpdateTopBaseInfo() {
  topView->SetData(allBaseToySaveModelList.empty() ? nullptr : allBaseToySaveModelList.at(selectToyIndex));
}

void ToyNewView::OnClickToyItem(int index) {
  // The old card is turned off before the new one is turned on, so a second tap on the same card
  // leaves it selected.
  allToyNewCellItemList.at(selectToyIndex)->SetSelected(false);
  selectToyIndex = index;
  ToyNewCellItem& cell = *allToyNewCellItemList.at(index);
  cell.SetSelected(true);
  UpdateTopBaseInfo();
  const BaseToySaveModel& toy = *allBaseToySaveModelList.at(index);
  InstanceManager::ToyManager().UpdateNewGetToyIdList(false, toy.ToyId);
  // The card asks ToyManager for its mark, so this has to follow the update of the id list.
  cell.UpdateNewTagShow(toy);
}

void ToyNewView::OnGetMoreBtnClick() { GameUIUtils::ShowWindow(WindowID::ShopView, ContextWith(kShopCardBoxSection)); }

}  // namespace seafront
