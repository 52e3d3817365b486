/*
 * Shows one task at full size with the button that suits its state: go there, claim, or accept
 * when the tutorial has opened the window. `OnShowWindow` stores the slot's `TaskItem` and fills
 * the window, and `ShowState` reads the running task again when a refresh message names it. An
 * empty `data` stands for the tutorial throughout. Collecting is left to the slot, which `Claim`
 * asks by message before it presents the reward and closes the window.
 */
#include "features/tasks/TaskItemView.h"

#include <array>

#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/tasks/ChallengeManager.h"
#include "features/tasks/TaskDestination.h"
#include "features/tasks/TaskViewComponent.h"
#include "features/toys/CardBoxManager.h"
#include "platform/animation/Tween.h"
#include "platform/base/Numeric.h"
#include "platform/templates/Fields.h"
#include "services/offers/MaxAdManager.h"
#include "ui/rewards/CommonButton.h"
#include "ui/sound/SoundManager.h"

namespace seafront::inline Challenge {

namespace {

/// By reward type, from 1.
constexpr std::array kRewardSprites{"cash_special", "gold_special", "box1_special",
                                    "box2_special", "box3_special", "box4_special"};
constexpr float kSlotSpacing = 350;
constexpr float kSlotHeight = 850;
constexpr float kSlideToSlotSeconds = 0.2F;

/// Shows the reward arriving. The engine has credited cash and gold bricks; boxes go into the stock here.
void HandOverTaskReward(const TaskItem& item) {
  const auto type = static_cast<ItemType>(item.rewardType);
  if (type == ItemType::Cash || type == ItemType::GoldBrick) return CommonButton::ShowCurrency(type);
  // Boxes are numbered from 1 in the stock, so `Box1` gives 1. The amount arrives as the slot's
  // text, and one that does not parse adds no boxes.
  if (type >= ItemType::Box1) {
    InstanceManager::CardBoxManager().ObtainUseCountByType(item.rewardType - static_cast<int>(ItemType::Box1) + 1,
                                                           TryParseNumber<int>(item.rewardNum).value_or(0));
  }
  MessageManager::Instance().SendMessage(MessageName::ShowRewardBoxAnima, item.rewardIconSpriteName);
}

// Counts only while the table's switch is 1. The saved count goes in together with the interval,
// and what `CountOccasion` returns is saved as the new count.
void CountClaimTowardsInterstitial() {
  const auto& config = CsvReaderManager::Instance().BaseConfig();
  if (config.interstitial_mission_completed_control != 1) return;
  auto& saved = CommonDataHandler::Instance();
  saved.SetReceiveTaskRewardCount(
      MaxAdManager::Instance().CountOccasion(PlayOccasion::ReceiveFiveTaskRewards, saved.ReceiveTaskRewardCount(),
                                             config.interstitial_mission_completed_interval));
}

}  // namespace

void TaskItemView::Bind(Fields& fields) {
  fields.Required("_Content", content);
  fields.Required("_NameTxt", nameTxt);
  fields.Required("_DesTxt", desTxt);
  fields.Required("_ProgressInfoTxt", progressInfoTxt);
  fields.Required("_ProgressValue", progressValue);
  picture.Bind(fields);
  fields.Required("_CloseBtnGo", closeBtnGo);
  fields.Required("_GuideGo", guideGo);
  fields.Required("_GotoBtn", gotoBtn);
  fields.Required("_AcceptBtn", acceptBtn);
  fields.Required("_RewardsBg", rewardsBg);
  fields.Required("_RewardsIcon", rewardsIcon);
  fields.Required("_RewardsNum", rewardsNum);
  fields.Required("_RewardsClaim", rewardsClaim);
  fields.Required("_RewardsClaimIcon", rewardsClaimIcon);
  fields.Required("_RewardsClaimNum", rewardsClaimNum);
}

void TaskItemView::OnCreatWindow() {
  closeBtnGo->OnClick([this] { Close(); });
  guideGo->OnClick([this] { Close(); });
  acceptBtn->OnClick([this] { Close(); });
  rewardsClaim->OnClick([this] { Claim(); });
  // Goes past `Close`, so the content does not slide back to its slot before the player is taken
  // away. The id stays valid after closing because it is a member of the window.
  gotoBtn->OnClick([this] {
    GameUIUtils::CloseWindow(WindowID::TaskItemView);
    GoToTask(TaskRow(curTaskId));
  });
}

void TaskItemView::OnShowWindow(const WindowContext& context) {
  if (context) data = context->Parameter<TaskItem>(0);
  // Without data the window introduces the first tutorial task, and the amount comes from the
  // table's row instead of the slot's shortened text.
  curTaskId = data ? data->taskId : ChallengeManager::kFirstGuideTask;
  const auto& row = TaskRow(curTaskId);
  ShowTaskTexts(row, nameTxt, desTxt);
  picture.Show(row, "");
  ShowReward(data ? data->rewardNum : row.RewardNums.ToString());
  ShowState();
}

void TaskItemView::HandleMessage(const MessageBody& body) {
  // Once the task is done the buttons stay as they are. A refresh after the claim would find no
  // running task, clear `hasDone` and bring the go button back.
  if (body.Get<int>(0) == curTaskId && !hasDone) ShowState();
}

void TaskItemView::ShowReward(const std::string& amount) const {
  // Type 2 reads index 1, "gold_special". A type of 0 wraps around to a huge index, so the one
  // size check covers both ends of the array.
  const size_t index = TaskRow(curTaskId).RewardType - 1;
  const char* sprite = index < kRewardSprites.size() ? kRewardSprites[index] : "";
  rewardsIcon->SetSpriteName(sprite);
  rewardsClaimIcon->SetSpriteName(sprite);
  rewardsNum->SetText(amount);
  rewardsClaimNum->SetText(amount);
}

void TaskItemView::ShowState() {
  const auto task = InstanceManager::ChallengeManager().GetDoingTask(curTaskId);
  const int target = TaskRow(curTaskId).ChallengeTarget;
  // Needs `data` as well, so the claim button never shows in the tutorial's introduction and
  // `Claim` can rely on having the item.
  hasDone = data && task && task->IsComplete();
  gotoBtn->SetActive(data && !hasDone);
  acceptBtn->SetActive(!data);
  rewardsBg->SetActive(!hasDone);
  rewardsClaim->SetActive(hasDone);
  // A counter can run past its target, so it is capped here: 12 of 10 reads "10/10". A task that
  // is not running shows 0.
  ShowTaskProgress(task ? std::min(task->curCount, target) : 0, target, *progressValue, *progressInfoTxt);
}

void TaskItemView::Close() {
  GameUIUtils::CloseWindow(WindowID::TaskItemView);
  const int slot = data ? data->posTab : TaskViewComponent::kMiddle;
  // Slot 0 lies at -350, the middle one at 0 and slot 2 at 350, all at height 850. The
  // introduction has no slot and heads for the middle.
  const Vec2 slotPosition(static_cast<float>(slot - TaskViewComponent::kMiddle) * kSlotSpacing, kSlotHeight);
  content->GetOrAdd<TweenPosition>().Run(content->Position(), slotPosition, kSlideToSlotSeconds);
  // Tells the strip to bring out its middle slot, towards which the content is sliding.
  if (!data) MessageManager::Instance().SendMessage(MessageName::ShowGuide6TaskUI);
}

void TaskItemView::Claim() {
  auto& tasks = InstanceManager::ChallengeManager();
  if (!tasks.GetDoingTask(curTaskId)) return;  // A second tap, while the window closes.
  SoundManager::Instance().PlayOneShot(AudioClipType::CompleteTask);
  // The slot that shows this task answers by collecting the reward; what follows here only
  // presents it, apart from boxes, which are added to the stock.
  MessageManager::Instance().SendMessage(MessageName::ClickGetTaskItemReward, curTaskId);
  HandOverTaskReward(data.value());
  // Tutorial tasks do not count. The row comes from the table, so it can still be read when the
  // task no longer runs.
  if (TaskRow(curTaskId).guideMission == 0) CountClaimTowardsInterstitial();
  GameUIUtils::CloseWindow(WindowID::TaskItemView);
}

}  // namespace seafront::inline Challenge
