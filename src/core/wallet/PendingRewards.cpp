/*
 * Holds rewards back until they are paid or dismissed, and pays what is left at quit. Copies of a
 * PendingReward share one State, so the copy in RewardsOwed and the one its holder has settle
 * together, and whichever pays first empties the payment for both. A kept reward also has an entry
 * in the save, which Settle removes; PayKept pays the entries that an earlier run left.
 */
#include "core/wallet/PendingRewards.h"

#include <algorithm>
#include <utility>

#include "core/save/CommonDataHandler.h"
#include "platform/scene/Scene.h"

namespace seafront {
namespace {

/// Keeps every reward that is still owed, whatever became of its holder.
struct RewardsOwed {
  RewardsOwed() {
    // The hook captures this object, which therefore has to stay in place until the quit hooks
    // have run.
    Scene::Current().AtQuit([this] { PayAll(); });
  }

  void PayAll() {
    // A payment may hold back a further reward, and Enlist would then alter the list during the
    // walk. Each pass moves the batch out first, and the loop repeats until no payment has added
    // another.
    while (!rewards.empty()) {
      for (PendingReward& reward : std::exchange(rewards, {})) Scene::Current().Top().Guard([&] { reward.Pay(); });
    }
  }

  std::vector<PendingReward> rewards;
};

int Keep(std::string_view kind, std::string record) {
  CommonDataHandler& saved = CommonDataHandler::Instance();
  std::vector<KeptReward> kept = saved.HeldBackRewards();
  // One above the highest id in the save: 1 and 4 give 5, and an empty list gives 1. An id is thus
  // never 0, which State uses for having no entry.
  int id = 1;
  for (const KeptReward& reward : kept) id = std::max(id, reward.id + 1);
  kept.push_back({.id = id, .kind = std::string(kind), .record = std::move(record)});
  saved.SetHeldBackRewards(kept);
  return id;
}

void Forget(int id) {
  CommonDataHandler& saved = CommonDataHandler::Instance();
  std::vector<KeptReward> kept = saved.HeldBackRewards();
  if (std::erase_if(kept, [id](const KeptReward& reward) { return reward.id == id; }) > 0)
    saved.SetHeldBackRewards(kept);
}

}  // namespace

PendingReward::PendingReward(std::function<void()> pay) : state(std::make_shared<State>(State{.pay = std::move(pay)})) {
  Enlist();
}

PendingReward::PendingReward(std::string_view kind, std::string record, KeptPayment pay)
    : state(std::make_shared<State>(State{.pay = [pay, record] { pay(record); }})) {
  // The closure made above holds its own copy of the record, so this one can be moved into the
  // save.
  state->keptId = Keep(kind, std::move(record));
  Enlist();
}

void PendingReward::Enlist() {
  auto& owed = Runtime::Get<RewardsOwed>().rewards;
  // Settled rewards are dropped whenever a new one joins, so the list does not grow throughout the
  // run.
  std::erase_if(owed, [](const PendingReward& reward) { return !reward.IsPending(); });
  owed.push_back(*this);
}

void PendingReward::Pay() {
  // Settle empties the shared payment before the call, so a second Pay, even one made from inside
  // the payment, finds nothing pending.
  if (IsPending()) Settle()();
}

void PendingReward::Dismiss() {
  // The payment that Settle returns is dropped without being called. A default-constructed reward
  // has no state to settle.
  if (state) Settle();
}

std::function<void()> PendingReward::Settle() {
  // The entry goes first: a payment that fails half-way is not made again at the next start.
  if (const int id = std::exchange(state->keptId, 0); id != 0) Forget(id);
  return std::exchange(state->pay, {});
}

void PendingReward::PayKept(std::string_view kind, KeptPayment pay) {
  CommonDataHandler& saved = CommonDataHandler::Instance();
  std::vector<KeptReward> kept = saved.HeldBackRewards();
  // Other kinds move to the front and the wanted ones to the back, each group in its old order;
  // the returned range is the back group.
  const auto owed =
      std::ranges::stable_partition(kept, [kind](const KeptReward& reward) { return reward.kind != kind; });
  if (owed.empty()) return;
  // Copied out because the erase below invalidates the range. The shortened list is saved before
  // the first payment, so a reward that a payment keeps is not overwritten by this older list.
  const std::vector<KeptReward> records(owed.begin(), owed.end());
  kept.erase(owed.begin(), owed.end());
  saved.SetHeldBackRewards(kept);
  for (const KeptReward& reward : records) pay(reward.record);
}

}  // namespace seafront
