#include "soak/play/Follower.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "core/base/BuildingType.h"
#include "features/tasks/ChallengeManager.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Sprite.h"
#include "support/Newcomer.h"

namespace seafront {
namespace {

constexpr int kMostPurchasesForATask = 400;
constexpr int kCampaigns = 4;
/// Every sign whose price is lit is bought before the tasks are looked at; after a reset there are dozens, with the
/// blocks and the offers that shorten their countdowns.
constexpr int kMostSignsARound = 30;
/// A window in which nothing could be bought is looked into again after this, or once the cash has grown this much.
constexpr auto kBetweenFutileVisits = 15s;
constexpr double kCashWorthAnotherLook = 2;

const std::string kLevelButton = "BuildingView/BuildingItem[0]/Buy";
const std::string kSeatButton = "BuildingView/BuildingItem[1]/Buy";

std::string SlotOf(int slot) { return fmt::format("TaskBar/Slot{}", slot); }

/// Whether a text is the one that the key gives, with whatever in place of its number.
bool Says(const std::string& text, std::string_view key) {
  const std::string pattern = Localization::Get(key);
  const auto hole = pattern.find("{0}");
  if (hole == std::string::npos) return text == pattern;
  return text.size() >= pattern.size() - 3 && text.starts_with(pattern.substr(0, hole)) &&
         text.ends_with(pattern.substr(hole + 3));
}

/// What the card in the slot asks for, as its goal says it, and its name where a level may be of several things.
std::optional<TaskType> KindOnCard(int slot) {
  using enum TaskType;
  const std::string goal = Driver::TextOf(SlotOf(slot) + "/Goal");
  if (Says(goal, "task_desc_level")) {
    const std::string name = Driver::TextOf(SlotOf(slot) + "/Name");
    if (name == Localization::Get("task_name_hotel")) return HotelLvUpCount;
    if (name == Localization::Get("task_name_billboard")) return ADLvUpCount;
    return BuildingUpLv;
  }
  constexpr std::array<std::pair<const char*, TaskType>, 6> kGoals{{{"task_desc_seats", BuildingSeatAdd},
                                                                    {"task_desc_queue", UpBuildingWaitingCount},
                                                                    {"task_desc_lane", EmployPeople},
                                                                    {"task_desc_booth", UpCashier},
                                                                    {"task_desc_campaign", XingXiaoCount},
                                                                    {"task_desc_box", OpenBoxCount}}};
  const auto* kind = std::ranges::find_if(kGoals, [&goal](const auto& row) { return Says(goal, row.first); });
  if (kind == kGoals.end()) return std::nullopt;
  return kind->second;
}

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
  TakeVipCampaign();
  EmptyVendingMachines();
  BuySigns();
  TakeReset();
  for (int slot = 0; slot < ChallengeManager::TARGET_CHALLENGE_NUM; ++slot) {
    if (FollowTask(slot)) break;
  }
  hands.Pause(kBetweenRounds);
}

bool Follower::FollowTask(int slot) {
  // A running task shows its plain card; the Go button opens the place that its picture shows.
  if (!Driver::IsShown(SlotOf(slot) + "/Running")) return false;
  const std::optional<TaskType> kind = KindOnCard(slot);
  if (!kind) return false;
  const TaskType type = *kind;
  const std::string id = Driver::TextOf(SlotOf(slot) + "/Name") + ": " + Driver::TextOf(SlotOf(slot) + "/Goal");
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

bool Follower::IsWorthAVisit(int slot, const std::string& task) const {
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
    // The hotel shows its price in ink whatever the cash, so a tap may only open the window that says it is short.
    if (Driver::IsShown("CashShortageView")) break;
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
  for (int signs = 0; signs < kMostSignsARound; ++signs) {
    const std::optional<std::string> sign = AffordableSign();
    if (!sign) return;
    hands.PressOnMap(*sign);
    hands.Pause(4s);
    Done();
  }
}

/// The VIP button wears a dot whenever its campaign has run out.
void Follower::TakeVipCampaign() {
  if (!Driver::IsShown("MainView/VideoBtn/RedNote")) return;
  hands.Press("MainView/VideoBtn");
  hands.PressIfThere("VIPPublicizeView/Offer");
  Done();
}

void Follower::TakeReset() {
  if (!Driver::IsShown("MainView/MapBtn/RedNote")) return;
  hands.Press("MainView/MapBtn");
  if (Newcomer::CanAfford("ResetCityView/Reset")) hands.Press("ResetCityView/Reset", 4s);
  Done();
}

}  // namespace seafront
