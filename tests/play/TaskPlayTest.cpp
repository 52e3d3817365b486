/*
 * Runs the task bar on small task tables: progress is reported, slots are opened and prizes
 * claimed, and the bar is read again. A table has to be set before the city starts or is returned
 * to, as the tests put a changed one into effect by coming back. Each tab runs one task at a time,
 * and the next row of the same tab takes over once it is claimed or dropped. The later tests
 * change the table or the save between two sessions to see how running tasks recover.
 */
#include "city/buildings/CityManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/tasks/ChallengeManager.h"
#include "features/tasks/TasksLocalSaveData.h"
#include "features/toys/CardBoxManager.h"
#include "platform/json/Json.h"
#include "screens/tutorial/GuideManager.h"
#include "support/CityState.h"
#include "support/MessageLog.h"
#include "support/Play.h"

namespace seafront {

namespace {

using testing::ElementsAre;

class TaskPlay : public Play {
 protected:
  /// Rows of: id, tab, kind, building, block, target, reward type, reward amount.
  void UseTasks(std::initializer_list<const char*> rows, bool areTutorial = false) {
    // The row 1,1,3,0,0,2,2,7 is task 1 on tab 1, of kind 3 (FoodGetCount), with a target of 2 and
    // a reward of 7 gold bricks.
    std::string table =
        "challenge_id,mission_postation_type,challenge_type,challenge_building_id,challenge_city_id,challenge_target,"
        "reward_type,reward_num,challenge_open,challenge_name,challenge_desc,mission_icon_1,mission_icon_2,"
        "guide_mission\n-\n";
    // The remaining columns are the same for every row, except that the last one, written as 0 or
    // 1, marks the tutorial's tasks.
    for (const char* row : rows) {
      table += fmt::format("{},1,task_name_hotel,task_desc_level,icon_map,0,{:d}\n", row, areTutorial);
    }
    host.resources.Override("CSV/challenge_config.csv", table);
  }

  void StartWithTasks(std::initializer_list<const char*> rows, CityState city = {}) {
    UseTasks(rows);
    StartInCity(*this, city);
    Wait(2s);
  }

  static void Report(TaskType type) { InstanceManager::ChallengeManager().CheckAndChangeTask(type, 0, 1); }

  void OpenSlot(const std::string& slot) {
    TapAt(ScreenPositionOf("TaskBar/" + slot));
    Wait(400ms);
  }

  // The long wait lets the reward play out and the next task take the slot.
  void Claim(const std::string& slot) {
    OpenSlot(slot);
    Tap("TaskItemView/Claim");
    Wait(3s);
  }
};

TEST_F(TaskPlay, AClaimPaysOnceHoweverFastTheTapsAndBringsTheNextTask) {
  // Both tasks share tab 1, so the second shows up only after the first is claimed. Its 12000000
  // is shown shortened, as x12M.
  StartWithTasks({"1,1,3,0,0,2,2,7", "2,1,9,0,0,5,1,12000000"});
  const auto gold = Saved().GoldBrick();
  Report(TaskType::FoodGetCount);
  OpenSlot("Slot0");
  EXPECT_EQ(TextOf("TaskItemView/Bar"), "1/2");
  EXPECT_FALSE(IsShown("TaskItemView/Claim"));

  Report(TaskType::FoodGetCount);
  // The later taps must hit the same place even if the button has gone.
  const Vec2 claim = ScreenPositionOf("TaskItemView/Claim");
  for (int tap = 0; tap < 3; ++tap) TapAt(claim);
  Wait(4s);
  EXPECT_EQ(Saved().GoldBrick(), gold + 7);
  EXPECT_EQ(TextOf("TaskBar/Slot0/Bar"), "0/5");
  EXPECT_EQ(TextOf("TaskBar/Slot0/Reward"), "x12M");
  EXPECT_TRUE(IsShown("TaskBar/Slot0"));
}

TEST_F(TaskPlay, BoxesGoToTheStockAndAnEmptyTabClosesItsGap) {
  // Task 1 can be claimed without any report and pays two boxes of type 2. Its tab has no further
  // task, so the slot disappears and the next one moves into its place.
  StartWithTasks({"1,1,7,0,0,1,4,2", "2,2,3,0,0,9,2,1", "3,3,9,0,0,9,2,1"});
  const Vec2 left = ScreenPositionOf("TaskBar/Slot0");
  Claim("Slot0");
  EXPECT_EQ(InstanceManager::CardBoxManager().GetEnableUseCountByType(2), 2);
  EXPECT_FALSE(IsShown("TaskBar/Slot0"));
  EXPECT_EQ(ScreenPositionOf("TaskBar/Slot1"), left);
}

TEST_F(TaskPlay, ATaskThatArrivesCompleteTakesNoTapUntilItsBarHasFilled) {
  // Both tasks are already met when they arrive, so the second one is complete from its first
  // moment in the slot.
  StartWithTasks({"1,1,7,0,0,1,2,1", "2,1,8,0,0,1,2,1"});
  OpenSlot("Slot0");
  Tap("TaskItemView/Claim");
  // The bar is still filling at this point and the tap is ignored; a second later the same slot
  // opens.
  Wait(750ms);
  TapAt(ScreenPositionOf("TaskBar/Slot0"));
  EXPECT_FALSE(IsOpen(WindowID::TaskItemView));
  Wait(1s);
  OpenSlot("Slot0");
  EXPECT_TRUE(CanTap("TaskItemView/Claim"));
}

TEST_F(TaskPlay, GoingToWhatIsOutOfReachShowsTheNextStepTowardsIt) {
  StartWithTasks({"1,1,1,1002,0,5,2,1", "2,2,2,1009,0,5,2,1", "3,3,9,0,0,1,2,1"});
  InstanceManager::CityManager().UnlockNewBlock();
  // Created after the start, so it holds only what the Go buttons send. Moves to a block are
  // recorded as well, so that one sent by mistake would spoil the list.
  MessageLog camera{MessageName::TaskMoveCameraToBuiling, MessageName::TaskMoveCameraToBlock};
  for (const char* slot : {"Slot0", "Slot1", "Slot2"}) {
    OpenSlot(slot);
    Tap("TaskItemView/Go");
    Wait(1s);
  }
  // Building 1002 is shown itself, while the task for 1009 leads to 1006 first. The third task
  // moves no camera and opens the manager window.
  EXPECT_THAT(camera.Take(), ElementsAre("TaskMoveCameraToBuiling 1002", "TaskMoveCameraToBuiling 1006"));
  EXPECT_TRUE(IsShown("ManagerView/Market"));
}

TEST_F(TaskPlay, TheLastBlockReplacesABlockTaskInItsSlotOnceItIsClaimed) {
  StartWithTasks({"1,1,6,0,10,1,2,1", "2,1,3,0,0,4,2,1", "3,2,6,0,11,1,2,1", "4,2,3,0,0,3,2,1"}, {.buildings = 13});
  const auto gold = Saved().GoldBrick();
  InstanceManager::CityManager().UnlockNewBlock();
  // The unlock completes task 1, which waits at 1/1 to be claimed, while tab 2 has already moved
  // on to task 4 with its target of 3.
  EXPECT_EQ(TextOf("TaskBar/Slot0/Bar"), "1/1");
  EXPECT_EQ(TextOf("TaskBar/Slot1/Bar"), "0/3");

  Claim("Slot0");
  // Only the claimed task has paid: the block task that made way on tab 2 added nothing.
  EXPECT_EQ(Saved().GoldBrick(), gold + 1);
  EXPECT_EQ(TextOf("TaskBar/Slot0/Bar"), "0/4");
}

TEST_F(TaskPlay, ARunningTaskThatTheTableNoLongerHoldsEndsAndItsTabTakesTheNext) {
  StartWithTasks({"1,1,3,0,0,5,2,1", "2,2,3,0,0,6,2,1", "3,3,3,0,0,7,2,1", "4,2,3,0,0,8,2,1"});
  // Row 2 is gone while its task is running. Tab 2 goes on to task 4 with its target of 8, and the
  // other tabs keep theirs.
  UseTasks({"1,1,3,0,0,5,2,1", "3,3,3,0,0,7,2,1", "4,2,3,0,0,8,2,1"});
  ComeBack();
  Wait(1s);
  EXPECT_TRUE(host.TakeError("TasksData"));
  const std::pair<std::string, std::string> slots[] = {{"Slot0", "0/5"}, {"Slot1", "0/8"}, {"Slot2", "0/7"}};
  for (const auto& [slot, progress] : slots) {
    EXPECT_TRUE(CanTap("TaskBar/" + slot)) << slot;
    EXPECT_EQ(TextOf("TaskBar/" + slot + "/Bar"), progress) << slot;
  }
  // The dropped task is recorded as finished.
  EXPECT_TRUE(InstanceManager::ChallengeManager().HasFinishTaskById(2));
  ComeBack();
  EXPECT_FALSE(host.TakeError("TasksData")) << "once put right, the tasks say nothing more";
}

TEST_F(TaskPlay, ATutorialTaskThatTheTableNoLongerHoldsMakesWayForTheNext) {
  StartInCity(*this);
  const TaskItemLocalSaveData second{.taskId = 2, .curTargetCount = 6, .curType = TaskType::FoodGetCount, .posTab = 2};
  // Puts the save into the middle of the tutorial: task 1 done and task 2 running, which the table
  // below no longer holds.
  Saved().SetTasksData(Json::Write(TasksLocalSaveData{.finishTasks = {1}, .doingTasks = {second}}));
  Saved().SetCurrentCompleteTriggleGuideIndex(GuideManager::MAX_GUIDE_NUM + 1);
  UseTasks({"1,2,3,0,0,5,2,1", "3,2,3,0,0,7,2,1"}, true);
  ComeBack();
  Wait(1s);
  EXPECT_TRUE(host.TakeError("TasksData"));
  EXPECT_TRUE(CanTap("TaskBar/Slot1"));
  EXPECT_EQ(TextOf("TaskBar/Slot1/Bar"), "0/7");
  // Dropping task 2 moves the tutorial on by one step, just as finishing it would.
  EXPECT_EQ(Saved().CurrentCompleteTriggleGuideIndex(), GuideManager::MAX_GUIDE_NUM + 2) << "two tasks are behind";
}

TEST_F(TaskPlay, ATutorialWhoseTasksWereLostShowsItsFirstTaskAgain) {
  StartInCity(*this);
  for (const int guideIndex : {6, 8}) {
    // Both values are written before the return, so that the new session begins with them.
    Saved().SetCurrentCompleteTriggleGuideIndex(guideIndex);
    Saved().SetTasksData("");
    ComeBack();
    Wait(1s);
    EXPECT_TRUE(CanTap("TaskBar/Slot1")) << guideIndex;
  }
}

TEST_F(TaskPlay, HintsOverTheManagerWindowPlayOneAfterAnother) {
  StartWithTasks({"1,1,10,0,0,1,2,1", "2,2,3,0,0,1,1,1"});
  Tap("MainView/ManagerBtn");
  Wait(400ms);
  // Both tasks are completed at the same moment, so the second hint has to wait for the first.
  Report(TaskType::OpenBoxCount);
  Report(TaskType::FoodGetCount);
  Wait(1s);
  EXPECT_EQ(SpriteOf("ManagerView/TaskHint/Prize"), "goldbrick_2");
  // Kept to show that the second hint appears in the same place and not beside the first.
  const Vec2 shownAt = ScreenPositionOf("ManagerView/TaskHint");
  Wait(2s);
  EXPECT_EQ(SpriteOf("ManagerView/TaskHint/Prize"), "cash_box_1");
  EXPECT_EQ(ScreenPositionOf("ManagerView/TaskHint"), shownAt);
  Wait(2s);
  EXPECT_FALSE(IsShown("ManagerView/TaskHint"));
}

}  // namespace

}  // namespace seafront
