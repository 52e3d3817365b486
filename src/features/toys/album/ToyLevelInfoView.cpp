/*
 * Fills a panel with one item per toy level and then shows it. Items are created until there are
 * TOY_LEVEL_MAX of them, so later openings reuse them. A click or a drag on the close node hides
 * the panel again.
 */
#include "features/toys/album/ToyLevelInfoView.h"

#include "platform/templates/Fields.h"
#include "ui/resources/ResourceConst.h"
#include "ui/resources/ResourcePool.h"
#include "ui/resources/ResourcesHelper.h"

namespace seafront {

void ToyLevelInfoView::Bind(Fields& fields) {
  fields.Required("_CloseBtn", closeBtn);
  fields.Required("_Grid", grid);
}

void ToyLevelInfoView::OnComponentAwake() {
  closeBtn->OnClick([this] { Object().SetActive(false); });
  closeBtn->OnDrag([this](Vec2 /*delta*/) { Object().SetActive(false); });
}

void ToyLevelInfoView::Open(const ToyConfigModel& row) {
  if (Object().ActiveSelf()) return;
  InitView(row);
  Object().SetActive(true);
}

void ToyLevelInfoView::InitView(const ToyConfigModel& row) {
  while (std::ssize(toyLevelInfoItemList) < ResourcesHelper::TOY_LEVEL_MAX) {
    Node& item = ResourcePool::CreateItem(ResourceConst::TOYLEVELINFP_ITEM, grid->Object());
    toyLevelInfoItemList.emplace_back(item.Get<ToyLevelInfoItem>());
  }
  for (int level = 1; const Ref<ToyLevelInfoItem>& item : toyLevelInfoItemList) {
    // Levels count from 1: with three entries in ToyBuffNum, items 1 to 3 show and the rest are
    // hidden with their old content.
    const bool exists = level <= std::ssize(row.ToyBuffNum);
    item->Object().SetActive(exists);
    if (exists) item->InitItem(level, row.ToyId);
    ++level;
  }
  grid->Reposition();
}

}  // namespace seafront
