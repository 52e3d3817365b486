#pragma once

#include <vector>

#include "core/numbers/BigNumber.h"
#include "platform/controls/Grid.h"
#include "platform/controls/ScrollView.h"
#include "platform/controls/Table.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ParticleSystem.h"
#include "services/shop/ShopBottomComponent.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// The shop: one list of packs, gold bricks, card boxes and cash boxes, which are sections 0 to 3. A context names the
/// section to start at in its first slot.
class ShopView final : public WindowBase {
 private:
  void Bind(Fields& fields) override;
  void OnCreatWindow() override;
  void OnShowWindow(const WindowContext& context) override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void CreateRows();
  void UpdateViewOnPackageStateChange(bool isRefrashTable);
  void UpdataLimitGiftPackView();
  void OnPackRewardClosed();
  void ShowPayout(const BigNumber& cash);
  static void OnCloseBtnClick();

  Ref<Table> table;
  Ref<Node> oncePackageGo;
  Ref<Node> compositePackageGo;
  Ref<Node> cardLimitPackageGo;
  Ref<Node> cardNormalPackageGo;
  Ref<Node> limitPackageGo;
  Ref<Node> topTitleGo;
  Ref<Grid> itemGrid;
  Ref<Grid> cashBoxGrid;
  Ref<Node> closeBtn;
  Ref<Node> cashEffectGo;
  Ref<ParticleSystem> particleSystem;
  Ref<Label> cashNumLabel;
  Ref<ScrollView> scrollView;
  Ref<Widget> dargScrollView;
  Ref<Widget> listEnd;  // Empty room that lets the last title reach the top.
  Ref<ShopBottomComponent> shopBottomComponent;
  Job payoutEnd;
};

}  // namespace seafront
