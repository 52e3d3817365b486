#pragma once

#include <vector>

#include "features/toys/BaseToySaveModel.h"
#include "features/toys/ToyTypes.h"
#include "features/toys/album/ToyNewCellItem.h"
#include "features/toys/album/ToyNewTopView.h"
#include "platform/controls/Grid.h"
#include "platform/controls/ScrollView.h"
#include "platform/controls/Table.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// The album: a card for every toy, those that the player owns first.
class ToyNewView final : public WindowBase {
 private:
  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;
  std::vector<MessageName> AddMessage() override { return {MessageName::OnWindowClose}; }
  void HandleMessage(const MessageBody& body) override;
  void AddCell();
  void UpdateView();
  /// Gives the toys in that state the next cells and returns whether there were any.
  bool UpdateToyItem(ChoiceToyState state, Grid& grid);
  void UpdateTopBaseInfo();
  void OnClickToyItem(int index);
  static void OnGetMoreBtnClick();

  Ref<ScrollView> scrollView;
  Ref<Widget> dargScrollView;
  Ref<Table> table;
  Ref<Grid> ownedGrid;
  Ref<Grid> missingGrid;
  Ref<Node> activeTitle;
  Ref<Node> noActiveTitle;
  Ref<Node> closeGo;
  Ref<Node> btnGo;
  Ref<ToyNewTopView> topView;
  std::vector<Ref<ToyNewCellItem>> allToyNewCellItemList;
  LiveToys allBaseToySaveModelList;  // Entry i is on cell i.
  int selectToyIndex = 0;
};

}  // namespace seafront
