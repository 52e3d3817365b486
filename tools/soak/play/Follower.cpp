#include "soak/play/Follower.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "core/base/BuildingType.h"
#include "core/base/InstanceManager.h"
#include "features/tasks/ChallengeManager.h"
#include "platform/widgets/Sprite.h"
#include "support/Newcomer.h"

namespace seafront {
namespace {

constexpr int kMostPurchasesForATask = 400;
constexpr int kCampaigns = 4;
/// A window in which nothing could be bought is looked into again after this, or once the cash has grown this much.
constexpr auto kBetweenFutileVisits = 15s;
constexpr double kCashWorthAnotherLook = 2;

const std::string kLevelButton = "BuildingView/BuildingItem[0]/Buy";
const std::string kSeatButton = "BuildingView/BuildingItem[1]/Buy";

std::string SlotOf(int slot) { return fmt::format("TaskBar/Slot{}", slot); }

/// The button in the task's window that works towards it, as its card names it; none where no window helps.
std::optional<std::string> ButtonFor(TaskType type) {
  using enum TaskType;
  switch (type) {
    case BuildingUpLv: return kLevelButton;
    case BuildingSeatAdd: return kSeatButton;
    case UpBuildingWaitingCount: return "BuildingView/BuildingItem[2]/Buy";
    case HotelLvUpCount: return "HotelView/LevelRow/Buy";
    case ADLvUpCount: return "ManagerView/Billboard/Buy";
    case EmployPeople: return "TollStationView/Next/Buy";
    case UpCashier: return "TollStationView/Lane[0]/Built/Buy";
    default: return std::nullopt;
  }
}

/// A sign on the map whose price is lit, or a countdown's offer, if there is one.
std::optional<std::string> AffordableSign() {
  for (int id = IdOf(BuildingType::Restaurant); id <= IdOf(BuildingType::BeachResort); ++id) {
    const std::string build = fmt::format("BuildableHint/Build_{}/Build", id);
    const Node* lit = Driver::IsShown(build) ? Driver::Find(build + "/On") : nullptr;
    if (lit != nullptr && lit->Get<Sprite>().Enabled()) return build;
    const std::string plot = fmt::format("PlotUnlockTip_{}/Offer/Buy", id);
    if (Driver::IsShown(plot) && Newcomer::ShowsLitPrice(plot)) return plot;
    // The countdown of a bought block offers to shorten itself.
    const std::string shorten = fmt::format("PlotUnlockTip_{}/Countdown/Shorten", id);
    if (Driver::IsShown(shorten)) return shorten;
  }
  return std::nullopt;
}

}  // namespace

void Follower::PlayARound() {
  ClaimTasks();
  TakeOffers();
  EmptyVendingMachines();
  BuySigns();
  TakeReset();
  for (int slot = 0; slot < ChallengeManager::TARGET_CHALLENGE_NUM; ++slot) {
    if (FollowTask(slot)) break;
  }
  hands.Pause(kBetweenRounds);
}

bool Follower::FollowTask(int slot) {
  const auto& tasks = InstanceManager::ChallengeManager().GetCurDoingTasks();
  const auto task = std::ranges::find(tasks, slot + 1, &TaskItemLocalSaveData::posTab);
  if (task == tasks.end() || Driver::IsShown(SlotOf(slot) + "/Complete")) return false;
  // What the card says: its goal names the kind and its picture the place.
  const TaskType type = task->curType;
  const int id = task->taskId;
  const std::optional<std::string> button = ButtonFor(type);
  if ((!button && type != TaskType::XingXiaoCount && type != TaskType::OpenBoxCount) || !IsWorthAVisit(slot, id)) {
    return false;
  }

  hands.Press(SlotOf(slot));
  hands.Press("TaskItemView/Go", 1500ms);
  bool bought = false;
  if (type == TaskType::XingXiaoCount) {
    bought = StartCampaign();
  } else if (type == TaskType::OpenBoxCount) {
    bought = OpenBox();
  } else if (Driver::Find(*button) != nullptr) {
    bought = BuyUntilComplete(slot, *button);
  }
  futile[slot] = bought ? FutileVisit{} : FutileVisit{id, pace.Now(), CashInHand()};
  if (bought) pace.NoteDeed();
  hands.BackToTheCity();
  return bought;
}

bool Follower::IsWorthAVisit(int slot, int task) const {
  const FutileVisit& last = futile.at(slot);
  return last.task != task || pace.Now() - last.at >= kBetweenFutileVisits ||
         CashInHand() >= last.cash * kCashWorthAnotherLook;
}

bool Follower::BuyUntilComplete(int slot, const std::string& button) {
  int purchases = 0;
  for (; purchases < kMostPurchasesForATask && !Driver::IsShown(SlotOf(slot) + "/Complete"); ++purchases) {
    game.ScrollTo(Driver::At(button));
    // A greyed seat button says which level the attraction needs first.
    const std::string& next =
        button == kSeatButton && Driver::IsShown(button) && !Driver::CanTap(button) ? kLevelButton : button;
    game.ScrollTo(Driver::At(next));
    if (!Newcomer::CanAfford(next)) break;
    hands.Press(next, kBetweenPurchases);
    pace.NoteDeed();
  }
  return purchases > 0;
}

bool Follower::StartCampaign() {
  for (int campaign = 0; campaign < kCampaigns; ++campaign) {
    const std::string offer = fmt::format("ManagerView/Campaign[{}]/Offer", campaign);
    if (Driver::Find(offer) == nullptr) continue;
    game.ScrollTo(Driver::At(offer));
    if (hands.PressIfThere(offer)) return true;
  }
  return false;
}

bool Follower::OpenBox() {
  hands.PressInList("ShopView/Box1");
  if (hands.PressIfThere("NewToyChoiceView/Common/Offer") || hands.PressIfThere("NewToyChoiceView/Common/Open")) {
    return true;
  }
  if (!Newcomer::CanAfford("NewToyChoiceView/Common/Buy")) return false;
  hands.Press("NewToyChoiceView/Common/Buy");
  return true;
}

void Follower::BuySigns() {
  const std::optional<std::string> sign = AffordableSign();
  if (!sign) return;
  hands.PressOnMap(*sign);
  hands.Pause(4s);
  Done();
}

void Follower::TakeReset() {
  if (!Driver::IsShown("MainView/MapBtn/RedNote")) return;
  hands.Press("MainView/MapBtn");
  if (Newcomer::CanAfford("ResetCityView/Reset")) hands.Press("ResetCityView/Reset", 4s);
  Done();
}

}  // namespace seafront
