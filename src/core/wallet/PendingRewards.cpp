#include "core/wallet/PendingRewards.h"

#include <utility>

#include "platform/scene/Scene.h"

namespace seafront {
namespace {

/// Keeps every reward that is still owed, whatever became of its holder.
struct RewardsOwed {
  RewardsOwed() {
    Scene::Current().AtQuit([this] { PayAll(); });
  }

  void PayAll() {
    while (!rewards.empty()) {
      for (PendingReward& reward : std::exchange(rewards, {})) Scene::Current().Top().Guard([&] { reward.Pay(); });
    }
  }

  std::vector<PendingReward> rewards;
};

}  // namespace

PendingReward::PendingReward(std::function<void()> pay)
    : payment(std::make_shared<std::function<void()>>(std::move(pay))) {
  auto& owed = Runtime::Get<RewardsOwed>().rewards;
  std::erase_if(owed, [](const PendingReward& reward) { return !reward.IsPending(); });
  owed.push_back(*this);
}

void PendingReward::Pay() {
  if (IsPending()) std::exchange(*payment, {})();
}

void PendingReward::Dismiss() {
  if (payment) *payment = {};
}

}  // namespace seafront
