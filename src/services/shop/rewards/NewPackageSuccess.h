#pragma once

#include <vector>

#include "platform/controls/Grid.h"
#include "platform/templates/Template.h"
#include "services/shop/rewards/NewPackageSuccessComtextData.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// Lists what a pack brought. Confirming it releases what the pack still holds back.
class NewPackageSuccess final : public WindowBase {
 private:
  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;
  void ShowRewards(std::vector<RewordItemData> rewards);
  static void Confirm(const NewPackageSuccessComtextData& pack);

  Ref<Node> okBtn;
  const Template* rewardItemGo = nullptr;
  Ref<Grid> rewardGrid;
};

}  // namespace seafront
