/*
 * Joins the draw, the collection and the reveal window. Each way of opening draws first, which
 * leaves waiting copies in the collection's records, and then commits them through FireReward. The
 * reveal gets a clone taken between the two steps, so it can replay the gain from the earlier
 * state. Open and OpenUnseen also count for the tasks; OpenNextInStock announces the changed stock
 * instead.
 */
#include "features/toys/draws/CardBoxOpener.h"

#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "features/tasks/ChallengeManager.h"
#include "features/toys/CardBoxManager.h"
#include "features/toys/ToyManager.h"
#include "features/toys/ToyWindowContexts.h"
#include "features/toys/draws/NewToyRewardManager.h"
#include "features/toys/draws/ToyFreeRewardManager.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

ToyDraw DrawBox(ChestBoxType type) {
  return InstanceManager::NewToyRewardManager().ChoicToyData(CardBoxOpener::Row(type));
}

void ShowReveal(const ToyDrawCopy& toys, ChestBoxType type) {
  GameUIUtils::ShowWindow(WindowID::NewToyChoiceResultView, NewToyChoiceResultComtextData(toys, type));
}

void CommitBox(const ToyDraw& draw, ChestBoxType type) {
  InstanceManager::ToyManager().FireReward(draw);
  InstanceManager::ChallengeManager().CheckAndChangeTask(TaskType::OpenBoxCount, static_cast<int>(type), 1);
}

}  // namespace

// Every type passed in needs a row in the configuration, because `at` throws for a missing key.
const ChestConfigModel& CardBoxOpener::Row(ChestBoxType type) {
  return CsvReaderManager::Instance().ChestConfigModelDic().at(static_cast<int>(type));
}

bool CardBoxOpener::CanOpen(ChestBoxType type) { return InstanceManager::NewToyRewardManager().CanDraw(Row(type)); }

bool CardBoxOpener::IsFree(ChestBoxType type) {
  return type == ChestBoxType::CommonTpye && InstanceManager::ToyFreeRewardManager().IsEnableChoicFreeProp();
}

bool CardBoxOpener::Open(ChestBoxType type) {
  const ToyDraw draw = DrawBox(type);
  // Returns before anything is closed, shown or counted, so the caller can still treat the box as
  // unopened.
  if (draw.empty()) return false;
  GameUIUtils::CloseWindow(WindowID::NewToyChoiceView);  // Open only when the box came from there.
  // The clone has to be made before CommitBox; taken afterwards, it would already contain the gain
  // that the reveal is to count up.
  ShowReveal(ToyManager::CloneBaseToyModel(draw), type);
  CommitBox(draw, type);
  return true;
}

void CardBoxOpener::OpenUnseen(ChestBoxType type) {
  if (const ToyDraw draw = DrawBox(type); !draw.empty()) CommitBox(draw, type);
}

void CardBoxOpener::OpenNextInStock(ChestBoxType type) {
  CardBoxManager& stock = InstanceManager::CardBoxManager();
  // Both questions come before UseCardBox, because a box taken from the stock for an empty draw
  // would be gone with nothing in return.
  if (stock.GetEnableUseCountByType(static_cast<int>(type)) <= 0 || !CanOpen(type)) return;
  stock.UseCardBox(static_cast<int>(type), 1);
  const ToyDraw draw = DrawBox(type);
  const ToyDrawCopy before = ToyManager::CloneBaseToyModel(draw);
  InstanceManager::ToyManager().FireReward(draw);
  ShowReveal(before, type);
  // Sent last, so that receivers find the stock reduced and the copies committed.
  MessageManager::Instance().SendMessage(MessageName::CardBoxAmountChangeAction);
}

}  // namespace seafront
