/*
 * Shows the reward bubble of one machine and turns a tap into a payout. The fixed update polls
 * VendingMachineManager, which holds the state and pays the cash, while ClickVm adds the effect,
 * the sound, the challenge progress and the count. During the tutorial, messages take over: one
 * shows the bubble, and another reports the tap.
 */
#include "city/vending/VendingMachineComponent.h"

#include "city/vending/VendingMachineManager.h"
#include "city/visitors/PeopleManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/numbers/BigNumber.h"
#include "core/save/CommonDataHandler.h"
#include "features/tasks/ChallengeManager.h"
#include "features/tasks/TaskType.h"
#include "platform/templates/Fields.h"
#include "screens/tutorial/GuideManager.h"
#include "ui/pools/PoolManager.h"
#include "ui/pools/PoolType.h"
#include "ui/rewards/GetCashAnimation.h"
#include "ui/sound/AudioClipType.h"
#include "ui/sound/SoundManager.h"

namespace seafront {

void VendingMachineComponent::Bind(Fields& fields) {
  fields.Required("VmId", vmId);
  fields.Required("RewardGo", rewardGo);
  fields.Required("ColliderGo", colliderGo);
}

void VendingMachineComponent::OnComponentAwake() {
  rewardGo->SetActive(false);
  colliderGo->OnClick([this] { ClickVm(); });
}

void VendingMachineComponent::OnComponentFixedUpdate() {
  VendingMachineManager& machines = InstanceManager::VendingMachineManager();
  // The manager has no entries before its Start, and the lookups below would raise.
  if (!machines.IsStart()) return;
  const bool isFull = machines.HaveReward(vmId);
  rewardGo->SetActive(isFull);
  if (isFull) {
    if (InstanceManager::PeopleManager().IsTest) ClickVm();
    return;
  }
  // With a refresh time of 120 the machine fills once 120 seconds have passed. The bubble follows
  // at a later update, as isFull was read before this.
  if (machines.GetRefreshTime(vmId) <= static_cast<double>(machines.SecondsWaited(vmId)))
    machines.UpdateRewardStatus(vmId, true);
}

void VendingMachineComponent::ClickVm() {
  VendingMachineManager& machines = InstanceManager::VendingMachineManager();
  const GuideManager& guide = InstanceManager::GuideManager();
  // The forced steps are passed a moment before the main screen starts the machines.
  const bool mayTap =
      guide.IsGuideComplete() ? machines.IsStart() : guide.CurrentEnableOpen() == GuideClickSpecies::SnackStalls;
  // The order matters: after the tutorial, mayTap is false until the machines have started, which
  // keeps HaveReward from looking up an entry that is not there yet.
  if (!mayTap || !machines.HaveReward(vmId)) return;

  rewardGo->SetActive(false);
  // This pays the cash as well as returning it; the animation only shows the amount.
  const BigNumber amount = machines.GetVmReward(vmId);
  PoolManager::Instance().Spawn(PoolType::CashEffect, {0, 0}, Object())->Get<GetCashAnimation>().Play(amount);
  CommonDataHandler& data = CommonDataHandler::Instance();
  data.SetCollectFoodStallsNum(data.CollectFoodStallsNum() + 1);
  InstanceManager::ChallengeManager().CheckAndChangeTask(TaskType::FoodGetCount, 0, 1);
  SoundManager::Instance().PlayOneShot(AudioClipType::Collect);
  if (guide.IsGuideComplete()) return;
  // The tutorial's tap does not stay in the count: 4 becomes 5 and then 4 again. The challenge
  // above keeps its progress.
  data.SetCollectFoodStallsNum(data.CollectFoodStallsNum() - 1);
  MessageManager::Instance().SendMessage(MessageName::GuideReceiveSnackStallRewardAction);
}

}  // namespace seafront
