/*
 * Runs the task engine on small task tables served by the tests. A table row becomes a running
 * task in its tab; game events raise its count, a claim pays it, and the next row of that tab
 * takes its place. Tasks that mirror a state, such as a building's level, are read from the game,
 * while counters add up events. The tests also follow the tutorial's single-task chain and restart
 * in the middle, because progress must come back from the save.
 */
#include "features/tasks/ChallengeManager.h"

#include "city/buildings/BuildingManager.h"
#include "city/buildings/CityManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "screens/tutorial/GuideManager.h"
#include "support/MessageLog.h"
#include "support/RunTest.h"

namespace seafront {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TaskEngine : public RunTest {
 protected:
  /// Rows of: id, tutorial flag, tab, kind, building, block, target, gold reward.
  void ServeTasks(std::initializer_list<const char*> rows) {
    std::string table =
        "challenge_id,guide_mission,mission_postation_type,challenge_type,challenge_building_id,challenge_city_id,"
        "challenge_target,reward_num,challenge_open,reward_type\n-\n";
    // The added columns mark the row as open and its reward as gold, which is why the tests can
    // read payment from the gold balance.
    for (const char* row : rows) table += std::string(row) + ",1,2\n";
    host.resources.Override("CSV/challenge_config.csv", table);
  }

  void StartRegular(std::initializer_list<const char*> rows) {
    ServeTasks(rows);
    // Index 10 is where the tutorial has ended. It must be set before Tasks() first creates the
    // manager, which hands out tasks at that point; anything else a test saves has to come earlier
    // still.
    Saved().SetCurrentCompleteTriggleGuideIndex(10);
    Tasks();
  }

  void ServeTutorial() {
    // The regular rows are listed from tab 3 down to tab 1, so finding 5, 6, 7 running shows that
    // tasks are ordered by tab and not by row.
    ServeTasks({"1,1,2,3,0,0,1,5", "2,1,2,3,0,0,1,5", "3,1,2,3,0,0,1,5", "4,1,2,3,0,0,1,5", "7,0,3,9,0,0,1,5",
                "6,0,2,9,0,0,1,5", "5,0,1,9,0,0,1,5"});
  }

  static CommonDataHandler& Saved() { return CommonDataHandler::Instance(); }
  static ChallengeManager& Tasks() { return InstanceManager::ChallengeManager(); }
  // Throws when the task is not running, so a test stops here instead of checking a default value.
  static TaskItemLocalSaveData Task(int id) { return Tasks().GetDoingTask(id).value(); }

  static std::vector<int> Running() {
    std::vector<int> ids;
    for (const auto& task : Tasks().GetCurDoingTasks()) ids.push_back(task.taskId);
    return ids;
  }

  static void CollectAndClaim(int id) {
    Tasks().CheckAndChangeTask(TaskType::FoodGetCount, 0, 1);
    // Claiming a task that is not complete does nothing, and one test relies on that.
    Tasks().ReceiveReward(Task(id));
  }

  static void BuyRestaurantLevels(int count) {
    auto& buildings = InstanceManager::BuildingManager();
    buildings.ChangeBuilding(BuildingType::Restaurant);
    buildings.UpgradeBuilding(BuildingType::Restaurant, {}, count);
  }

  static MessageLog TaskMessages() {
    return {MessageName::RefrashChallengeViewAction, MessageName::ShowTaskCompletHintView,
            MessageName::CreateNewChallengeAction};
  }
};

TEST_F(TaskEngine, AClaimPaysOnceAndRefillsItsTabAcrossARestart) {
  StartRegular({"1,0,2,3,0,0,2,7", "2,0,1,1,1001,0,5,1", "3,0,2,1,1001,0,1,1"});
  auto messages = TaskMessages();
  // The target is 2, so this collects one and the claim is refused: the log holds a refresh and no
  // new task.
  CollectAndClaim(1);
  EXPECT_THAT(messages.Take(), ElementsAre("RefrashChallengeViewAction 1"));
  // Task 2 shows 1 without any event because the restaurant's level is read when the task is
  // handed out. Task 3 is absent, since task 1 holds its tab.
  EXPECT_EQ(Saved().TasksData(),
            R"({"finishTasks":[],"doingTasks":[)"
            R"({"taskId":2,"curCount":1,"curTargetCount":5,"curType":1,"state":1,"targetId":1001,"posTab":1},)"
            R"({"taskId":1,"curCount":1,"curTargetCount":2,"curType":3,"state":1,"targetId":0,"posTab":2}]})");

  Restart();
  auto afterRestart = TaskMessages();
  Tasks().CheckAndChangeTask(TaskType::FoodGetCount, 0, 1);
  EXPECT_TRUE(Tasks().HasFinishTaskById(1));
  // A copy is needed because the task leaves the running list with the first claim. The second
  // claim must find it finished and pay nothing, so gold stays at 7.
  const auto complete = Task(1);
  Tasks().ReceiveReward(complete);
  Tasks().ReceiveReward(complete);
  EXPECT_EQ(Saved().GoldBrick(), 7);
  EXPECT_THAT(afterRestart.Take(),
              ElementsAre("RefrashChallengeViewAction 1", "ShowTaskCompletHintView 1", "CreateNewChallengeAction 3"));

  ASSERT_TRUE(Task(3).IsComplete()) << "its condition held when it was handed out";
  Tasks().ReceiveReward(Task(3));
  // True although task 2 is still running, so it does not mean that the running list is empty.
  EXPECT_TRUE(Tasks().HasNoTask());
  EXPECT_THAT(Running(), ElementsAre(2));
  EXPECT_THAT(afterRestart.Take(), IsEmpty());
}

TEST_F(TaskEngine, StatesStopAtTheirTargetWhileBoxesKeepCounting) {
  StartRegular({"1,0,1,1,1001,0,3,1", "2,0,2,10,0,0,1,1", "3,0,3,4,1002,0,5,1"});
  BuyRestaurantLevels(6);
  // Six purchases bring the restaurant to level 7, but the count stops at the target of 3.
  EXPECT_EQ(Task(1).curCount, 3);

  auto messages = TaskMessages();
  // Task 3 names building 1002, so this event for 1001 must not touch it. The level bought next
  // finds task 1 already complete.
  Tasks().UpdateEnterBuilding(1001, 9);
  BuyRestaurantLevels(1);
  EXPECT_THAT(messages.Take(), IsEmpty());

  Tasks().CheckAndChangeTask(TaskType::OpenBoxCount, 3, 1);
  messages.Take();
  // The two calls pass different ids, 3 and 1, and both count because the row's building is 0. The
  // count goes past its target of 1 to 2, and the hint is shown again.
  Tasks().CheckAndChangeTask(TaskType::OpenBoxCount, 1, 1);
  EXPECT_EQ(Task(2).curCount, 2);
  EXPECT_THAT(messages.Take(), ElementsAre("RefrashChallengeViewAction 2", "ShowTaskCompletHintView 2"));
}

TEST_F(TaskEngine, ReEvaluationLowersStatesButKeepsCountersAndCompleteTasks) {
  StartRegular({"1,0,1,1,1001,0,3,1", "2,0,2,1,1001,0,9,1", "3,0,3,4,1001,0,5,1"});
  BuyRestaurantLevels(4);
  Tasks().UpdateEnterBuilding(1001, 2);

  // The level falls from 5 to 1. Task 1 was complete and stays so, task 2 follows the level down,
  // and task 3 keeps the 2 it has counted.
  InstanceManager::BuildingManager().Reset();
  Tasks().RestActionClearDoingTasks();
  EXPECT_TRUE(Task(1).IsComplete());
  EXPECT_EQ(Task(2).curCount, 1);
  EXPECT_EQ(Task(3).curCount, 2);
}

TEST_F(TaskEngine, TheLastBlockDropsTasksForMoreBlocksUnpaid) {
  Saved().SetCurrentCityId(8);
  StartRegular({"1,0,1,6,0,9,1,5", "2,0,2,6,0,11,1,5", "3,0,2,6,0,12,1,5", "4,0,2,3,0,0,1,5"});
  // Reaches block 9, which completes task 1. Task 2 needs 11 and keeps tab 2, with tasks 3 and 4
  // waiting behind it.
  InstanceManager::CityManager().UnlockNewBlock();
  EXPECT_FALSE(Task(2).IsComplete());
  Tasks().ReceiveReward(Task(1));

  // Block 10 is the last, so targets 11 and 12 cannot be reached. Task 2 is recorded as finished
  // without pay, task 3 is passed over and task 4 takes the tab.
  InstanceManager::CityManager().UnlockNewBlock();
  EXPECT_THAT(Running(), ElementsAre(4));
  EXPECT_TRUE(Tasks().HasFinishTaskById(2));
  EXPECT_EQ(Saved().GoldBrick(), 5);
}

TEST_F(TaskEngine, TheLastBlockKeepsACompleteBlockTaskToBeClaimed) {
  Saved().SetCurrentCityId(9);
  StartRegular({"1,0,1,6,0,10,1,5", "2,0,2,6,0,11,1,5", "3,0,2,3,0,0,1,5"});
  InstanceManager::CityManager().UnlockNewBlock();
  // Task 1 needed block 10 and has just been completed, so it stays until claimed. Only task 2,
  // with its target of 11, makes way for task 3.
  EXPECT_THAT(Running(), ElementsAre(1, 3));

  Restart();
  EXPECT_THAT(Running(), ElementsAre(1, 3));
  Tasks().ReceiveReward(Task(1));
  EXPECT_EQ(Saved().GoldBrick(), 5);
  EXPECT_THAT(Running(), ElementsAre(3));
}

TEST_F(TaskEngine, TheTutorialHasOneTaskAtATimeAndThenOpensThreeTabs) {
  ServeTutorial();
  Saved().SetCurrentCompleteTriggleGuideIndex(6);
  auto created = MessageLog{MessageName::CreateNewChallengeAction};
  for (int id = 1; id <= 4; ++id) {
    ASSERT_THAT(Running(), ElementsAre(id));
    CollectAndClaim(id);
    // Moves the guide on by one, from 6 to 10 over the four tasks. After the last step the regular
    // tasks open, and none of this sends the message for a new task.
    InstanceManager::GuideManager().PassStep();
  }
  EXPECT_THAT(Running(), ElementsAre(5, 6, 7));
  EXPECT_EQ(Saved().CurrentCompleteTriggleGuideIndex(), 10);
  EXPECT_THAT(created.Take(), IsEmpty());
}

TEST_F(TaskEngine, QuittingBeforeEachFollowUpStepStillEndsTheTutorial) {
  ServeTutorial();
  Saved().SetCurrentCompleteTriggleGuideIndex(6);
  for (int id = 1; id <= 4; ++id) {
    CollectAndClaim(id);
    // Quits after the claim but before the guide's step is passed, so the engine has to work out
    // the step from the finished task.
    Restart();
    // The guide is asked first, as the loading screen does, and must see the index that the tasks rebuild.
    EXPECT_EQ(InstanceManager::GuideManager().CurrentGuideIndex(), 6 + id);
    EXPECT_EQ(Tasks().ReconnectionGuide6(), id == 1);
  }
  EXPECT_THAT(Running(), ElementsAre(5, 6, 7));
}

TEST_F(TaskEngine, APlayerOfAnOlderVersionSkipsTheTutorial) {
  ServeTutorial();
  // The guide index is left unset; the upgrade flag alone must count as a finished tutorial.
  Saved().SetIsUpgradeUser(true);
  EXPECT_TRUE(InstanceManager::GuideManager().IsGuideComplete());
  EXPECT_THAT(Running(), ElementsAre(5, 6, 7));
}

TEST_F(TaskEngine, ADamagedRecordStartsAfresh) {
  // Well-formed JSON with a number where the list belongs, so it is the reading of the fields that
  // fails. The error is logged and the tasks are handed out anew.
  Saved().SetTasksData(R"({"doingTasks":7})");
  StartRegular({"1,0,1,3,0,0,1,1"});
  EXPECT_TRUE(host.TakeError("TasksData"));
  EXPECT_THAT(Running(), ElementsAre(1));
}

TEST_F(TaskEngine, IconsFollowTheKindAndTheBuildingsLook) {
  // Gives the restaurant's stage grade 3, which selects the third of the icons separated by "#".
  // Building 1002 has no such entry here and gets the first, while the hotel and seat kinds have
  // fixed places.
  host.resources.Override("CSV/Building/restaurant_stages.csv", "change_pot_id,change_pot_grade\n-\n1,3");
  const std::tuple<TaskType, int, const char*, const char*> cases[] = {
      {TaskType::BuildingUpLv, 1001, "c", "x"},
      {TaskType::BuildingUpLv, 1002, "a", "x"},
      {TaskType::HotelLvUpCount, 0, "b", "x"},
      {TaskType::BuildingSeatAdd, 1001, "a", "z"},
  };
  for (const auto& [type, building, icon, small] : cases) {
    const ChallengeConfigModel row{.ChallengeType = static_cast<int>(type),
                                   .TargetBuildId = building,
                                   .MissionIcon1 = "a#b#c",
                                   .MissionIcon2 = "x#y#z"};
    EXPECT_EQ(ChallengeManager::GetTaskIconSpriteName(row), icon);
    EXPECT_EQ(ChallengeManager::GetSmallTaskIconSpriteNam(row), small);
  }
}

}  // namespace

}  // namespace seafront
