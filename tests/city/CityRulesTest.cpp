/*
 * Checks the arithmetic and the saving of the city's managers without a map, on the small tables
 * of `UseSmallCityTables`. A test typically sets the cash, calls a manager, and compares cash,
 * offers or saved records with sums that can be done by hand. The managers share state through
 * `CommonDataHandler`, and `Restart` makes them start again from what was saved there. Ships and
 * helicopters move on when a test calls their update.
 */
#include "city/SmallCity.h"
#include "city/buildings/BuildingManager.h"
#include "city/buildings/CityManager.h"
#include "city/helicopter/PlaneManager.h"
#include "city/hotel/HotelManager.h"
#include "city/ship/ShipManager.h"
#include "city/toll/TollStationManager.h"
#include "city/traffic/CarManager.h"
#include "city/vending/VendingMachineManager.h"
#include "city/visitors/PeopleManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/buffs/BuildingSpeedUpManager.h"
#include "features/toys/ToyManager.h"
#include "features/vip/VIPPublicizeManager.h"
#include "platform/scene/Scene.h"
#include "screens/tutorial/GuideManager.h"
#include "services/analytics/AdjustHelper.h"
#include "support/MessageLog.h"
#include "support/RunTest.h"

namespace seafront {
namespace {

using testing::ElementsAre;

class CityRules : public RunTest {
 protected:
  static constexpr BuildingType kRestaurant = BuildingType::Restaurant;

  // The tables must be in place before a manager first reads them. The tutorial counts as
  // finished, since it limits some purchases; the test of that limit sets the index back to 0.
  CityRules() {
    UseSmallCityTables(host.resources);
    Saved().SetCurrentCompleteTriggleGuideIndex(GuideManager::kAllSteps);
  }

  static CommonDataHandler& Saved() { return CommonDataHandler::Instance(); }
  static BuildingManager& Buildings() { return InstanceManager::BuildingManager(); }
  static HotelManager& TheHotel() { return InstanceManager::HotelManager(); }
  static TollStationManager& Toll() { return InstanceManager::TollStationManager(); }
  static CarManager& Cars() { return InstanceManager::CarManager(); }
  static void SetCash(double amount) { Saved().SetCash(BigNumber(amount)); }
  /// To a millionth, so that sums compare exactly.
  static double Value(const BigNumber& amount) { return std::round(amount.CurrentDoubleNumber() * 1e6) / 1e6; }
  static double Cash() { return Value(Saved().Cash()); }
  // The cost and the number of levels it buys. When no level is affordable, a building still gives
  // the price of the next one, such as {100, 0}.
  static std::pair<double, int> Offer(const MaxPurchase& offer) { return {Value(offer.cost), offer.levelCount}; }
};

TEST_F(CityRules, RecordsAreSavedUnderTheirKeysInOrderAndSurviveARestart) {
  SetCash(1000);
  Buildings().UnlockBuilding(BuildingType::Bar);
  Buildings().UpgradeBuilding(kRestaurant, Buildings().GetUpdradeBuildingCost(kRestaurant, false), 1);
  TheHotel().RecruitmentSafety();
  Toll().UpgradeForPoint(0);
  InstanceManager::PeopleManager().UpdateEnterBuildingNum(1002, 2);
  InstanceManager::CityManager().UnlockNewBlock();

  Restart();
  InstanceManager::PeopleManager().UpdateEnterBuildingNum(1002, 3);
  // Writes the restored records again, so the text below has been through both reading and
  // writing.
  Buildings().SaveUnlockedTown();
  EXPECT_EQ(Saved().UnlockedBuildingData(),
            R"({"1001":{"Level":2,"ChangePotId":1,"LastLevelCost":{"CurrentDoubleNumber":100.0,"number":100.0,)"
            R"("units":0},"IncreaseQueueCount":0,"IncreaseSeatsCount":0},"1002":{"Level":1,"ChangePotId":1,)"
            R"("LastLevelCost":{"CurrentDoubleNumber":0.0,"number":0.0,"units":0},"IncreaseQueueCount":0,)"
            R"("IncreaseSeatsCount":0}})");
  EXPECT_EQ(Saved().BuildingChangePotData(), R"({"1001":1,"1002":1})");
  EXPECT_EQ(Json::Write(TheHotel().HotelMode()), R"({"Level":1,"IsHadSafety":true,"IsHadCamare":false})");
  EXPECT_EQ(Json::Write(Saved().TollStationCols()), R"([{"Rate":2,"Index":0,"WaitingCount":0,"Efficiency":8.0}])");
  EXPECT_EQ(Saved().EnterBuildingData(), R"({"1002":5})");
  EXPECT_THAT(Saved().UnlockedCityIdList(), ElementsAre(1, 2));
  // 1000 less 300 for the bar and 100 each for the restaurant's level, the guard and the lane.
  EXPECT_EQ(Cash(), 400);
}

TEST_F(CityRules, ADamagedRecordStartsAfreshAndTheOthersStay) {
  Saved().SetHotelData("{\"Level\":");
  Saved().SetEnterBuildingData("[]");
  // Building 7 does not exist and is dropped, while 1001 keeps its level. Its 99 extra seats are
  // cut to the last entry of the table, 9, just as the lane's rate of 50 below is cut to 4.
  Saved().SetUnlockedBuildingData(
      R"({"7":{},"1001":{"Level":3,"ChangePotId":1,"IncreaseSeatsCount":99,"IncreaseQueueCount":-4}})");
  Saved().SetTollStationCols({{.Rate = 50, .Efficiency = 9}});
  EXPECT_EQ(TheHotel().CurrentHotelLevel(), 1);
  EXPECT_EQ(Buildings().GetBuildingData(kRestaurant).Level, 3);
  EXPECT_EQ(Buildings().GetSeatsNum(kRestaurant), 9);
  EXPECT_EQ(Toll().GetVisitors(), 9);
  EXPECT_EQ(Saved().TollStationCols().at(0).Rate, 4);
  for (const char* error : {"hotel", "count of visitors", "building 7"}) EXPECT_TRUE(host.TakeError(error)) << error;
}

TEST_F(CityRules, SingleLevelsAreSavedThenPaidThenAnnouncedAndRepeatsAreCheaper) {
  SetCash(1000);
  // The flag asks for the price with the repeat discount. The first level still costs 100; the
  // next costs 200 * 0.75 = 150.
  const BigNumber first = Buildings().GetUpdradeBuildingCost(kRestaurant, true);
  MessageLog log{MessageName::CashChangeAction, MessageName::UpgradeBuildingAction};
  // Looks into the save at the moment the cash changes: by then the new level must already be
  // stored, so level 1 is gone.
  const MessageSubscription savedFirst({MessageName::CashChangeAction}, [](const MessageBody&) {
    EXPECT_THAT(Saved().UnlockedBuildingData(), testing::Not(testing::HasSubstr("\"Level\":1")));
  });
  Buildings().UpgradeBuilding(kRestaurant, first, 1);
  EXPECT_THAT(log.Take(), ElementsAre("CashChangeAction", "UpgradeBuildingAction"));
  Buildings().UpgradeBuilding(kRestaurant, Buildings().GetUpdradeBuildingCost(kRestaurant, true), 1);
  EXPECT_EQ(Cash(), 1000 - 100 - 200 * 0.75);
  EXPECT_EQ(Value(Buildings().GetUpdradeBuildingCost(kRestaurant, true)), 400 * 0.75);
  EXPECT_EQ(Value(Buildings().GetUpdradeBuildingCost(kRestaurant, false)), 400);
  EXPECT_ANY_THROW(Buildings().UpgradeBuilding(BuildingType::Bar, first, 1));
}

TEST_F(CityRules, MaxPurchasesStopAtTheCashOrAtTheirLimit) {
  // The levels cost 100, 200 and 400. With 699 two fit for 300; 700 buys all three and reaches
  // level 4, where a stage begins, and more cash goes no further in one purchase.
  const std::tuple<double, std::pair<double, int>, bool> levels[] = {
      {99, {100, 0}, false}, {699, {300, 2}, false}, {700, {700, 3}, true}, {1e9, {700, 3}, true}};
  for (const auto& [cash, offer, reachesStage] : levels) {
    SetCash(cash);
    EXPECT_EQ(Offer(Buildings().GetUpgardeMaxLevelCost(kRestaurant)), offer);
    EXPECT_EQ(Buildings().IsCanUpgradeBigLevel(kRestaurant), reachesStage);
  }
  EXPECT_EQ(Offer(Buildings().GetUpgardeSeatsMaxLevelCost(kRestaurant)), std::pair(30.0, 2))
      << "the third needs level 4";
  // Three queue lengths make two steps, 5 + 7; the price in the last row buys nothing more.
  EXPECT_EQ(Offer(Buildings().GetUpgardeQueueMaxLevelCost(kRestaurant)), std::pair(12.0, 2));
  EXPECT_EQ(Offer(TheHotel().GetMaxBuySeatsCost()), std::pair(30.0, 2));

  Buildings().UpgradeBuilding(kRestaurant, BigNumber(700), 3);
  EXPECT_EQ(Buildings().GetBuildingChangeConfig(kRestaurant, 1)->ChangePotId, 2);
  // From level 4 the next stage is at level 6, which is also the top: 800 + 1600.
  EXPECT_EQ(Offer(Buildings().GetUpgardeMaxLevelCost(kRestaurant)), std::pair(800.0 + 1600, 2));
  Buildings().UpgradeSeats(kRestaurant, BigNumber(70), 3);
  Buildings().UpgradeQueue(kRestaurant, BigNumber(5), 1);
  // All seat steps are bought, so the last price stays on show with zero levels.
  EXPECT_EQ(Offer(Buildings().GetUpgardeSeatsMaxLevelCost(kRestaurant)), std::pair(40.0, 0));
  EXPECT_EQ(Buildings().GetUpgradeAddSeatsNum(kRestaurant), 3);
  EXPECT_EQ(Buildings().GetRuntimeData(1001).AllSeats, 9);
  EXPECT_EQ(Buildings().GetRuntimeData(1001).AllQueue, 6);

  // Unlike a building, the hotel offers one level even when there is no cash for it.
  SetCash(0);
  EXPECT_EQ(Offer(TheHotel().GetMaxBuySeatsCost()), std::pair(10.0, 1));
}

TEST_F(CityRules, AMaxPurchaseThatRunsOutOfCashLeavesLaterPricesAsTheyWere) {
  SetCash(699);
  Buildings().UpgradeBuilding(kRestaurant, Buildings().GetUpgardeMaxLevelCost(kRestaurant).cost, 2);
  SetCash(0);
  // Working out the offer at 699 also has to look at the third level, at 400. Had that price been
  // kept as the last one paid, the next would be 800.
  EXPECT_EQ(Offer(Buildings().GetUpgardeMaxLevelCost(kRestaurant)), std::pair(400.0, 0));
}

TEST_F(CityRules, TheMapTipLightsExactlyWhenTheNextLevelIsAffordable) {
  SetCash(300);
  Buildings().UpgradeBuilding(kRestaurant, Buildings().GetUpgardeMaxLevelCost(kRestaurant).cost, 2);
  for (const auto& [cash, isOn] : {std::pair(399.0, false), {400.0, true}}) {
    SetCash(cash);
    EXPECT_EQ(Buildings().BuildingIsCanUpgrade(kRestaurant), isOn) << cash;
  }
}

TEST_F(CityRules, IncomeFollowsLevelsStagesAndBuffs) {
  EXPECT_EQ(Value(Buildings().GetBuildingPrice(kRestaurant)), 25);
  Buildings().UnlockBuilding(BuildingType::Bar);
  // The restaurant has 3 seats at 25 per 6 seconds, which is 12.5; the bar has 1 at 50 per 10
  // seconds, which is 5. Together they earn 17.5 a second.
  constexpr double kPerSecond = 25 * 3 / 6.0 + 50 * 1 / 10.0;
  EXPECT_EQ(Value(Buildings().GetAllBuildingIncome(60)), kPerSecond * 60);
  EXPECT_EQ(Value(Toll().GetTicketPirce()), 7.5);

  InstanceManager::VIPPublicizeManager().FireBuff();
  InstanceManager::BuildingSpeedUpManager().Start();
  InstanceManager::BuildingSpeedUpManager().FireBuff();
  EXPECT_EQ(Buildings().GetCapacity(kRestaurant), 60);
  EXPECT_EQ(Value(Buildings().GetAllBuildingIncome(1)), kPerSecond * 3 * 2);
  // The cash box counts the threefold buff for the 200 seconds it has to run and the other 400
  // plainly; the speed-up does not count here.
  EXPECT_EQ(Value(Buildings().GetCashBoxncome(600)), kPerSecond * (200 * 3 + 400));
  EXPECT_EQ(Value(Buildings().GetCashBoxncome(100)), kPerSecond * 100 * 3);

  Buildings().UpgradeBuilding(kRestaurant, {}, 4);
  // At level 5 the base is 10 + 4, and the stage from level 4 doubles it. The other 2 and the 1.25
  // are the factors already in the 25 above, 10 * 2 * 1.25. With `false` the running threefold
  // buff stays out.
  EXPECT_EQ(Value(Buildings().GetBuildingPrice(kRestaurant, false)), (10 + 4) * 2 * 2 * 1.25);
}

TEST_F(CityRules, TheBarsFirstUnlockAndTheRestaurantsLevelTwoAreReportedOncePerInstallation) {
  host.device.info.platform = DevicePlatform::Android;
  host.resources.Override("Config/AttributionTokens.json",
                          R"({"Android": {"level_1_1002": "bar", "level_2_1001": "restaurant-2"}})");
  const auto buyLevels = [](int count) { Buildings().UpgradeBuilding(kRestaurant, {}, count); };
  SetCash(1e6);
  buyLevels(2);
  EXPECT_THAT(host.services.attribution.events, testing::IsEmpty()) << "level 3 in one purchase passes level 2 by";

  // The second run passes the same levels again after a reset and a restart, and must add no
  // event.
  for (int run = 0; run < 2; ++run) {
    Buildings().Reset();
    buyLevels(1);
    buyLevels(1);
    Buildings().UnlockBuilding(BuildingType::Bar);
    Restart();
    AdjustHelper::Instance().Init();
  }
  EXPECT_THAT(host.services.attribution.events, ElementsAre("restaurant-2", "bar"));
}

TEST_F(CityRules, TheHotelEarnsForTakenRoomsAndNeverHasFewerThanNone) {
  // The camera at 500 is beyond the cash. The guard for 100 and the room level for 10 take all of
  // the 110.
  SetCash(110);
  TheHotel().InstallCamera();
  TheHotel().RecruitmentSafety();
  TheHotel().AddRoom();
  EXPECT_EQ(Cars().LaveRooms(), 7);
  for (int car = 0; car < 5; ++car) TheHotel().EnterHotel();
  TheHotel().ReceiveRewardForSecond();
  // Five taken rooms bring 4 each; the two free ones bring nothing.
  EXPECT_EQ(Cash(), 20);

  TheHotel().CityReset();
  Cars().RestCity(false);
  // The car leaves after both resets, when no room is taken. The count must stay at 0 and not fall
  // to -1, or there would be 6 rooms left instead of 5.
  Cars().CarLeavingParking(0, true);
  EXPECT_EQ(TheHotel().UsingRooms(), 0);
  EXPECT_EQ(Cars().LaveRooms(), 5);
  EXPECT_EQ(Value(TheHotel().ProfitPerSecond()), 2);
}

TEST_F(CityRules, TheTutorialAllowsOneHotelLevel) {
  Saved().SetCurrentCompleteTriggleGuideIndex(0);
  SetCash(1000);
  TheHotel().AddRoom();
  // Cash is not what stops the second call, as 990 would cover its price of 20.
  TheHotel().AddRoom();
  EXPECT_EQ(TheHotel().CurrentHotelLevel(), 2);
  EXPECT_EQ(Cash(), 990);
}

TEST_F(CityRules, EachLaneHasOneQueueWhicheverManagerIsAskedFirst) {
  // A manager made early may pull in others, so each entry tries another order of creation, in
  // which a lane might be missed or registered twice.
  const std::function<void()> firstCalls[] = {Cars, Toll, TheHotel, InstanceManager::ToyManager,
                                              InstanceManager::GuideManager};
  // Counts upwards from lane 0 until a negative answer says that there is no such lane.
  const auto queues = [] {
    int count = 0;
    while (Cars().GetQueueWaitNumsByPosition(count) >= 0) ++count;
    return count;
  };
  for (const auto& first : firstCalls) {
    host.store.Clear();
    Restart();
    first();
    EXPECT_EQ(queues(), 1);
    Toll().CrateNewPoint();
    EXPECT_EQ(queues(), 2);
    Restart();
    first();
    EXPECT_EQ(queues(), 2);
    EXPECT_EQ(Cars().LaveRooms(), 5);
    Cars().RestCity(false);
    Toll().CityReset();
    EXPECT_EQ(queues(), 1);
  }
}

TEST_F(CityRules, LanesGrowDearerWithTheirNumberAndLevel) {
  SetCash(10000);
  Toll().CrateNewPoint();
  // The second lane doubles the base price of 100, and each level multiplies it by 1.5: 200, 300,
  // 450.
  for (int tap = 0; tap < 2; ++tap) Toll().UpgradeForPoint(1);
  EXPECT_EQ(Value(Toll().GetUpgradePrice(Toll().GetTollStationPointModel(1))), 450);
  for (int tap = 0; tap < 2; ++tap) Toll().UpgradeForPoint(1);
  EXPECT_EQ(Cash(), 10000 - 50 - 200 - 300 - 450) << "the last tap was at the top level";
  EXPECT_EQ(Toll().GetVisitors(), 6 + 12);
  EXPECT_FALSE(Toll().IsEnableUpgradeForPoint(2));
  Toll().CrateNewPoint();
  EXPECT_FALSE(Toll().IsEnableCreateNewPoint());
}

TEST_F(CityRules, AToyFillsCarsBeyondTwoPassengers) {
  EXPECT_EQ(Cars().GetPassengerNumber(), 2);
  const int usual = TheHotel().GetVistorCountPerMinutes();
  InstanceManager::ToyManager().SaveToyIdAndLevelForTest("52", 5);
  std::set<int> counts;
  // 300 cars are enough for a rare count to turn up: at a weight of 10 in 100 the chance of
  // missing it is 0.9^300, about 2 in 10^14.
  for (int car = 0; car < 300; ++car) counts.insert(Cars().GetPassengerNumber());
  EXPECT_THAT(counts, ElementsAre(2, 3, 4));
  EXPECT_GT(TheHotel().GetVistorCountPerMinutes(), usual);
}

TEST_F(CityRules, AVisitorAddsBuildingsUnlockedDuringItsVisitAndJudgesByThoseItEntered) {
  PeopleManager& people = InstanceManager::PeopleManager();
  const Node& visitor = Scene::Create("Visitor");
  people.CreatePeopleData(visitor, false, 0);
  Buildings().UnlockBuilding(BuildingType::Bar);
  // The visitor's list was made while the restaurant alone was open, so the bar is not on it yet:
  // the call returns false, and the anger below shows that its `true` was not counted as an entry.
  EXPECT_FALSE(people.RemovePointId(visitor, 1002, true));
  EXPECT_TRUE(people.RemovePointId(visitor, 1001, false));
  EXPECT_EQ(people.GetEmojiType(visitor), EmojiType::Anger);
  // With the list used up, the bar is added as the next stop.
  EXPECT_EQ(people.GetNovPointId(visitor), 1002);
  people.RemovePointId(visitor, 1002, true);
  EXPECT_EQ(people.GetNovPointId(visitor), 0);
  EXPECT_EQ(people.GetEmojiType(visitor), EmojiType::Smile);
}

TEST_F(CityRules, AVendingMachinePaysSecondsOfIncomeAndEmpties) {
  VendingMachineManager& machines = InstanceManager::VendingMachineManager();
  machines.Start();
  machines.UpdateRewardStatus(1, true);
  // The call both pays and empties: 6 seconds at 12.5 make 75.
  EXPECT_EQ(Value(machines.GetVmReward(1)), 75);
  EXPECT_EQ(Cash(), 75);
  EXPECT_FALSE(machines.HaveReward(1));
}

TEST_F(CityRules, TheShipsCountdownsTakeTurnsAndADeclinedCallComesBackAtOnce) {
  ShipManager& ship = InstanceManager::ShipManager();
  // The limit of 100 stands for no offer at all. If the ship is not `Invisible`, the result is 0.
  const auto ticksUntilOffer = [&ship] {
    int ticks = 0;
    for (; ship.ShipStage() == ShipManager::Invisible && ticks < 100; ++ticks) ship.UpdateState();
    return ticks;
  };
  ship.Start();
  EXPECT_EQ(ticksUntilOffer(), 4);
  EXPECT_EQ(ship.ShipStage(), ShipManager::ReadyToCall);
  ship.Abandon();
  EXPECT_EQ(ticksUntilOffer(), 100) << "nothing counts until the ship is gone";
  ship.ShipArriveAtOriginPoint();
  EXPECT_EQ(ticksUntilOffer(), 1);

  for (const int ticks : {4, 1}) {
    ship.CallShip();
    EXPECT_FALSE(ship.ShipArrived());
    ship.ShipArriveAtOriginPoint();
    EXPECT_EQ(ticksUntilOffer(), ticks);
  }
  EXPECT_EQ(ship.ShipStage(), ShipManager::AutoCome);
  // Called for what it sets, not for its result; the count is then read from `CruisePeopleCount`.
  Buildings().GetCruisePeopleCount();
  EXPECT_EQ(Buildings().CruisePeopleCount(), 30);
}

TEST_F(CityRules, TheHelicopterComesTwiceAsOftenWhileItIsAnsweredQuickly) {
  PlaneManager& plane = InstanceManager::PlaneManager();
  // Returns the seconds waited before this visit, so the figure reflects earlier visits and not
  // the tap time given here.
  const auto visit = [&](int secondsUntilTap) {
    int waited = 0;
    for (; !plane.IsNeedShowPlane() && waited < 100; ++waited) {
      host.clock.now += std::chrono::seconds(1);
      plane.UpdateState();
    }
    plane.GetPlaneRewardType();
    plane.PlaneCome();
    host.clock.now += std::chrono::seconds(secondsUntilTap);
    plane.OnPlaneClick();
    plane.GetPlaneRewardNum();
    plane.ActionReward();
    plane.ActionReward();
    plane.ShipArriveOriginPoint();
    return waited;
  };
  plane.Start();
  // The wait ends with the first whole second beyond 61, thus 62, and at the doubled pace with the
  // first beyond 30.5, thus 31.
  EXPECT_EQ(visit(50), 62);
  // Six seconds of income would be 75, which is below the least gift of 500.
  EXPECT_EQ(Cash(), 500) << "raised to the least gift, and paid once";
  Saved().SetCurrentCityId(2);
  EXPECT_EQ(visit(10), 31);
  EXPECT_EQ(Cash(), 500 + 12.5 * 600);
  // This wait follows a tap after exactly 10 seconds, which no longer counts as quick; the 9
  // seconds given here do, and bring 31 next.
  EXPECT_EQ(visit(9), 62);
  EXPECT_EQ(visit(0), 31);
}

}  // namespace
}  // namespace seafront
