/*
 * Shows what a pack gave as a grid of cards, and settles what is still owed once the player
 * confirms. OnShowWindow takes the rewards from its context, ties the button to Confirm and leaves
 * sorting and sizing to ShowRewards. Confirm closes the window, announces a gift card if there was
 * one, and pays what the context holds.
 */
#include "services/shop/rewards/NewPackageSuccess.h"

#include <algorithm>
#include <utility>

#include "core/messages/MessageManager.h"
#include "platform/templates/Fields.h"
#include "services/shop/rewards/RateRewardComponent.h"

namespace seafront {
namespace {

struct RewardSpacing {
  float cellWidth;
  float scale;
};

constexpr size_t kManyRewards = 4;
constexpr RewardSpacing kSpacingOfFew{300, 1.2F};
constexpr RewardSpacing kSpacingOfMany{240, 1};

}  // namespace

void NewPackageSuccess::Bind(Fields& fields) {
  fields.Required("_OkBtn", okBtn);
  fields.Required("_RewardItemGo", rewardItemGo);
  fields.Required("_RewardGrid", rewardGrid);
}

void NewPackageSuccess::OnShowWindow(const WindowContext& context) {
  const auto& pack = ContextAs<NewPackageSuccessComtextData>(context);
  // The handler takes its own copy of the context, so the click does not depend on the original
  // still being there.
  okBtn->OnClick([pack] { Confirm(pack); });
  ShowRewards(pack.rewordItemDatas);
}

void NewPackageSuccess::ShowRewards(std::vector<RewordItemData> rewards) {
  // Sorts by type, and boxes also by id. Other rewards all get 0 as their second key and, as the
  // sort is stable, keep the order in which they were added.
  std::ranges::stable_sort(rewards, {}, [](const RewordItemData& reward) {
    return std::pair(reward.rewordType, reward.rewordType == RewordType::Box ? reward.boxId : 0);
  });
  // Three rewards get cells 300 wide at scale 1.2; from four on, cells are 240 wide at scale 1.
  const RewardSpacing spacing = rewards.size() < kManyRewards ? kSpacingOfFew : kSpacingOfMany;
  rewardGrid->cellWidth = spacing.cellWidth;
  for (const RewordItemData& reward : rewards) {
    Node& card = rewardItemGo->Instantiate(&rewardGrid->Object());
    card.SetScale(Vec2(spacing.scale));
    card.Get<RateRewardComponent>().Show(reward);
  }
  rewardGrid->Reposition();
}

void NewPackageSuccess::Confirm(const NewPackageSuccessComtextData& pack) {
  GameUIUtils::CloseWindow(WindowID::NewPackageSuccess);
  // A gift card's bricks are paid by LimitPackageComponent when this message arrives, whereas the
  // once-only pack brings its debt in pack.owed.
  if (pack.NewPackageSuccessTpye == NewPackageSuccessTpye::OncePackage && pack.param != -1)
    MessageManager::Instance().SendMessage(MessageName::BuyLimitPackageSucessAction, pack.param);
  PendingReward owed = pack.owed;
  owed.Pay();
}

}  // namespace seafront
