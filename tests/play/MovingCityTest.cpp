/*
 * Runs the living city and checks that its parts keep agreeing: cars queue at the toll station,
 * pay and take a hotel room, their visitors go round the buildings, and the room is freed when the
 * party drives off. Ships and the helicopter add visitors and gifts beside that cycle. Config
 * tables are overridden before the city starts, while Tuning values are changed on the running
 * city. Tests then move the clock, call managers directly or send the game's own messages to reach
 * a state quickly, and use MessageLog to see the order of events.
 */
#include "city/buildings/BuildingManager.h"
#include "city/helicopter/PlaneManager.h"
#include "city/hotel/HotelManager.h"
#include "city/ship/ShipComponent.h"
#include "city/ship/ShipManager.h"
#include "city/toll/TollStationManager.h"
#include "city/traffic/CarComponent.h"
#include "city/traffic/CarManager.h"
#include "city/visitors/PeopleAI.h"
#include "city/visitors/PeopleManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/buffs/FastThroughManager.h"
#include "features/marketing/MarketingManager.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"
#include "screens/reset/ResetManager.h"
#include "support/CityState.h"
#include "support/MessageLog.h"
#include "support/Play.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

class MovingCity : public Play {
 protected:
  static HotelManager& TheHotel() { return InstanceManager::HotelManager(); }
  static TollStationManager& Toll() { return InstanceManager::TollStationManager(); }
  static CarManager& Cars() { return InstanceManager::CarManager(); }
  static PeopleManager& People() { return InstanceManager::PeopleManager(); }
  static ShipManager& TheShip() { return InstanceManager::ShipManager(); }
  // Taken from the scene tree and not from PeopleManager, which gives the bounds check a number
  // that is independent of cityPeopleCount.
  static std::vector<PeopleAI*> VisitorsOutside() { return At("Town/Visitors").AllInChildren<PeopleAI>(); }
  static size_t CarsOnTheRoad() { return At("Traffic/Cars").AllInChildren<CarComponent>().size(); }

  /// A city whose billboard brings that many cars a minute, and whose first ship is called off.
  void StartWithCars(int carsPerMinute, CityState city = {}) {
    // With a rate of 0 the road stays empty, and a test brings in its cars one by one with Park.
    host.resources.Override("CSV/billboard_config.csv",
                            fmt::format("billboard_level,billboard_car_get\n-\n1,{}", carsPerMinute));
    StartInCity(*this, city);
    TheShip().SetIsStartGameAuto(false);
    At("Town/Ship").Get<TweenPosition>().SetEnabled(false);
  }

  /// As a car does on reaching the car park.
  static void Park(int passengers) {
    // The traffic side's count goes down first, so it is at no moment higher than the hotel's,
    // which is the rule that ExpectEverythingInBounds checks.
    Cars().UpgradeHotelAddRoom(-1);
    TheHotel().EnterHotel();
    MessageManager::Instance().SendMessage(MessageName::CarMovingToParkingAction, passengers, 1);
  }

  void ResetCity() {
    // The city gets exactly the current price, so the reset can be paid whatever was earned
    // before.
    SetCash(InstanceManager::ResetManager().CurrentPrice());
    InstanceManager::ResetManager().FireReset([](bool done) { EXPECT_TRUE(done); });
  }

  /// Seconds of play until the condition holds.
  double TimeUntil(const std::function<bool()>& done, Duration limit = 60s) {
    const double start = Time::Now();
    RunUntil(done, limit);
    return Time::Now() - start;
  }

  static void ExpectEverythingInBounds() {
    ASSERT_GE(TheHotel().UsingRooms(), 0);
    ASSERT_GE(Cars().LaveRooms(), 0);
    // The traffic side may count fewer free rooms than the hotel, but not more, or it would let in
    // a car for which there is no room.
    ASSERT_LE(Cars().LaveRooms(), TheHotel().LaveRooms());
    // Lanes are numbered from 0, so this index is one past the last built lane. It must answer -1,
    // which keeps a missing lane apart from an empty one that answers 0.
    ASSERT_EQ(Cars().GetQueueWaitNumsByPosition(Toll().BuiltPointNum()), -1);
    for (int lane = 0; lane < Toll().BuiltPointNum(); ++lane) {
      ASSERT_THAT(Cars().GetQueueWaitNumsByPosition(lane),
                  testing::AllOf(testing::Ge(0), testing::Le(Toll().MaxWaitNumbersByClos)));
    }
    // Visitors are either out in the town or listed inside a building. With 12 outside and 5
    // seated, the manager's counter must say 17. A visitor lost or counted twice on the way
    // through a door shows up here.
    auto visitors = std::ssize(VisitorsOutside());
    for (const int id : Buildings().GetUnlockBuildingIdList()) {
      const BuildingModel& service = Buildings().GetRuntimeData(id);
      // FillInCount may run ahead of the visitors in the list, but neither may pass the queue's
      // capacity.
      ASSERT_LE(std::ssize(service.QueueList), service.FillInCount) << id;
      ASSERT_LE(service.FillInCount, service.AllQueue) << id;
      ASSERT_LE(std::ssize(service.PeopleList), service.AllSeats) << id;
      visitors += std::ssize(service.PeopleList);
    }
    ASSERT_EQ(People().cityPeopleCount, visitors);
  }
};

TEST_F(MovingCity, ACarQueuesPaysAndParksAndDrivesOffWhenItsDriverIsBack) {
  StartWithCars(1);
  // The log starts before the first car reaches the booth, so that it catches the whole sequence.
  MessageLog log{MessageName::TollStationRewardAnimation, MessageName::CarMovingToParkingAction,
                 MessageName::BuildingCdTimeOver, MessageName::CarLeaveCityAction};
  RunUntil([] { return IsShown("BoothBar0"); }, 90s);
  // The booth's figure is a rate per minute, so dividing 60 by it gives the seconds for one car: a
  // rate of 20 would mean three seconds. The bar's appearance marks the start of that time and the
  // empty queue its end.
  EXPECT_NEAR(TimeUntil([] { return Cars().GetTotalQueueNums() == 0; }), 60 / Cars().GetCooldownTime(0), 0.6);
  RunUntil([] { return TheHotel().UsingRooms() == 1; });
  EXPECT_EQ(CarsOnTheRoad(), 0U);
  // The driver's round takes the restaurant's whole service time.
  RunUntil([] { return TheHotel().UsingRooms() == 0; }, 60s);
  // A parked car has no node on the road. One appears again when the room is given up, for the
  // drive out of the city.
  EXPECT_EQ(CarsOnTheRoad(), 1U);
  const auto events = log.Take();
  // The size is asserted first because the range below needs its first three elements to exist.
  ASSERT_GE(events.size(), 4U);
  EXPECT_THAT(
      std::vector(events.begin(), events.begin() + 3),
      testing::ElementsAre("TollStationRewardAnimation", "CarMovingToParkingAction 2", "BuildingCdTimeOver 1001"));
  RunUntil([] { return People().cityPeopleCount == 0; });
  // Both passengers of the one car were served in building 1001, and the saved data count each of
  // them.
  EXPECT_EQ(CommonDataHandler::Instance().EnterBuildingData(), R"({"1001":2})");
  EXPECT_EQ(Cars().LaveRooms(), TheHotel().TotalRooms());
}

TEST_F(MovingCity, AFullHotelJamsTheLanesWhichFillEvenlyBestFirst) {
  StartWithCars(100);
  SetCash(BigNumber(1, 20));
  // The second booth is built and then upgraded, which makes lane 1 the better one. Cars go to the
  // shortest lane and prefer the better on a tie: lane 1, then lane 0, then lane 1 again, so of
  // three cars two stand in lane 1.
  Toll().CrateNewPoint();
  Toll().UpgradeForPoint(1);
  while (!TheHotel().IsFull()) TheHotel().EnterHotel();
  RunUntil([] { return Cars().GetTotalQueueNums() == 3; });
  EXPECT_EQ(Cars().GetQueueWaitNumsByPosition(1), 2);
  EXPECT_FALSE(Cars().Chocking());
  // Long enough at 100 cars a minute to fill both lanes. Chocking was still false with three cars
  // and turns true with the lanes full.
  Wait(40s);
  EXPECT_EQ(Cars().GetTotalQueueNums(), 2 * Toll().MaxWaitNumbersByClos);
  EXPECT_TRUE(Cars().Chocking());
  EXPECT_FALSE(IsShown("BoothBar0"));

  InstanceManager::FastThroughManager().FireBuff();
  // Opened after the buff starts and before a room is freed, so it records just the tolls that the
  // freed room lets through, one for each booth.
  MessageLog paid{MessageName::TollStationRewardAnimation};
  TheHotel().ExistHotel();
  Wait(1100ms);
  EXPECT_EQ(paid.Take().size(), 2U) << "neither booth waits";
}

TEST_F(MovingCity, AJamSoundsLouderNearTheTollStationAndFallsSilentWhenItEnds) {
  constexpr Vec2 kTollStation{-500, -600};
  StartWithCars(100);
  SoundManager& sound = SoundManager::Instance();
  const auto jamLoudness = [this] { return host.audio.GainOf("Audio/Trafficjam"); };
  const auto jam = [&] {
    while (!TheHotel().IsFull()) TheHotel().EnterHotel();
    RunUntil([] { return Cars().Chocking(); }, 60s);
    // The sound gets time to come in after the jam has formed, before its loudness is measured.
    Wait(3100ms);
  };
  jam();
  // The figures fit a linear fade that is full up to 200 units away and silent from 1000: at 600
  // it is 1 - 400/800 = 0.5, and at 300 it is 1 - 100/800 = 0.875. The negative offset checks the
  // other side of the station.
  for (const auto& [away, loudness] : {std::pair{100.0F, 1.0F}, {600, 0.5F}, {1400, 0}, {-300, 0.875F}}) {
    LookAt(kTollStation + Vec2{away, 0});
    Step();
    EXPECT_FLOAT_EQ(jamLoudness(), loudness) << away;
  }

  TheHotel().ExistHotel();
  Wait(500ms);
  EXPECT_EQ(jamLoudness(), 0);

  jam();
  // Without this check the silence after switching the effects off would prove nothing.
  ASSERT_GT(jamLoudness(), 0);
  sound.ChangeSourceState(false);
  EXPECT_EQ(jamLoudness(), 0);
  TheHotel().ExistHotel();
  Wait(500ms);
  sound.ChangeSourceState(true);
  Step();
  EXPECT_EQ(jamLoudness(), 0) << "the jam ended while the effects were off";
}

TEST_F(MovingCity, SettingTheClockBackStallsNeitherCarsNorHelicopterNorVendingMachines) {
  StartWithCars(10);
  RunUntil([] { return IsShown("BoothBar0"); });
  // A timer that compared the clock with a stored time would now stand still for a day, far beyond
  // what RunUntil waits.
  MoveClock(-24h);
  const auto arrivals = [] { return Toll().GetTollStationPointModel(0).WaitingCount; };
  const int before = arrivals();
  // Both conditions are needed: the room shows that the toll in progress was finished, and the
  // higher count shows that new cars still arrive.
  RunUntil([&] { return TheHotel().UsingRooms() > 0 && arrivals() > before; });

  // The clock is still 23 hours behind its first reading. The helicopter and the vending machines
  // can be due only if their waits were measured afresh from the earlier time.
  MoveClock(1h);
  Wait(1100ms);
  EXPECT_TRUE(InstanceManager::PlaneManager().IsNeedShowPlane());
  EXPECT_EQ(Count("Facilities/Reward"), 4U);
}

TEST_F(MovingCity, AResetLeavesNoBarOverAnEmptyBooth) {
  StartWithCars(10);
  // Waiting for the bar makes the reset fall into the middle of a toll.
  RunUntil([] { return IsShown("BoothBar0"); });
  ResetCity();
  EXPECT_FALSE(IsShown("BoothBar0"));
}

TEST_F(MovingCity, ACarThatParksInAFullCityDrivesOffAndFreesItsRoom) {
  StartWithCars(0);
  // The limit is checked before a car's passengers are added. The first car finds an empty city
  // and brings in both, which makes two with a limit of one. The second finds the limit passed, so
  // its car leaves and gives back the room.
  Tuning().city_peopeo_max = 1;
  Park(2);
  Park(2);
  Wait(3s);
  EXPECT_EQ(People().cityPeopleCount, 2);
  EXPECT_EQ(TheHotel().UsingRooms(), 1);
  EXPECT_EQ(Cars().LaveRooms(), TheHotel().LaveRooms());
  EXPECT_EQ(CarsOnTheRoad(), 1U);
}

TEST_F(MovingCity, ACrowdStandsInLineIsServedInBatchesAndTheRestGoHomeAngry) {
  StartWithCars(0);
  const BuildingModel& service = Buildings().GetRuntimeData(1001);
  // Marking the building as busy keeps it from serving the first arrivals, so the queue can fill.
  // The end of that service is sent by hand further down.
  Buildings().UpdateTimeingStatus(1001, true);
  // Four more than the queue can hold, so that some visitors are turned away.
  const int crowd = service.AllQueue + 4;
  for (int car = 0; car < crowd; ++car) Park(1);
  RunUntil([] { return IsShown("Mood/Face"); });
  EXPECT_THAT(SpriteOf("Mood/Face"), testing::StartsWith("emoji_anger_"));

  // A full list is not enough, since visitors may be listed while they still walk to their place.
  // Their positions are compared next, so each must have the Queue status.
  RunUntil([&] {
    return std::ssize(service.QueueList) == service.AllQueue && std::ranges::all_of(service.QueueList, [](auto& one) {
             return one->PeopleStatus() == PeopleStatusType::Queue;
           });
  });
  int slot = 0;
  for (const Ref<PeopleAI>& visitor : service.QueueList) {
    // The queue point is converted into the space of the visitor's parent, because Position is
    // relative to that parent. The slot counter ends up as the length of the queue, which the
    // batch below uses.
    const Vec2 place = visitor->Object().Parent()->ToLocal(People().GetQueueDot(1001, service.AllQueue, slot++));
    EXPECT_LT(Distance(visitor->Object().Position(), place), 3);
  }
  // One service takes as many as there are seats, or the whole queue if that is shorter. With 10
  // waiting and 4 seats, 4 go in and FillInCount falls to 6.
  const int batch = std::min(slot, service.AllSeats);
  MessageManager::Instance().SendMessage(MessageName::BuildingCdTimeOver, 1001);
  EXPECT_EQ(service.FillInCount, slot - batch);
  EXPECT_EQ(std::ssize(service.PeopleList), batch);
  RunUntil([] { return People().cityPeopleCount == 0; }, 60s);
  EXPECT_EQ(service.FillInCount, 0);
  EXPECT_EQ(TheHotel().UsingRooms(), 0);
}

TEST_F(MovingCity, EveryLegThatAVisitorCanTakeHasARoute) {
  StartWithCars(0);
  const NavigationMap& ground = *NavigationMap::Current();
  const auto expectRoute = [&ground](Vec2 from, Vec2 to, const std::string& leg) {
    EXPECT_TRUE(ground.PointIsValid(from) && ground.PointIsValid(to)) << leg;
    ground.FindPath(from, to, [&](const std::vector<Vec2>& route) { EXPECT_FALSE(route.empty()) << leg; });
  };
  const auto& references = Buildings().ReferencePoint();
  const auto& doors = People().BuildingReleasePosList();
  // The pairs include a point with itself, so even a leg of no length must give a route that is
  // not empty.
  for (size_t to = 0; to < references.size(); ++to) {
    for (size_t from = 0; from < references.size(); ++from) {
      expectRoute(references[from], references[to], fmt::format("reference point {} to {}", from, to));
    }
    for (size_t from = 0; from < doors.size(); ++from) {
      expectRoute(doors[from], references[to], fmt::format("door {} to reference point {}", from, to));
    }
  }
  for (const auto& [type, queues] : CsvReaderManager::Instance().BuildingQueueConfigDic()) {
    const auto& slots = People().BuildingQueuePointDic().at(IdOf(type));
    // The slots in the scene must be enough for the last entry of the building's queue table.
    EXPECT_GE(std::ssize(slots), queues.back().QueueNum) << NameOf(type);
    for (size_t to = 0; to < slots.size(); ++to) {
      const std::string leg = fmt::format("{} to slot {}", NameOf(type), to);
      // Building ids start at 1001 and the reference points are in the same order, so building
      // 1003 uses index 2.
      expectRoute(references.at(IdOf(type) - 1001), slots[to], leg);
      for (const Vec2 from : slots) expectRoute(from, slots[to], leg);
    }
  }
}

TEST_F(MovingCity, TheFirstShipUnloadsByItselfAndTheNextWaitsForThePlayer) {
  // StartWithCars would call off the first ship, which this test needs, so the table is overridden
  // here.
  host.resources.Override("CSV/billboard_config.csv", "billboard_level,billboard_car_get\n-\n1,0");
  StartInCity(*this, {.buildings = 2});
  Tuning().vip_ship_cd = Tuning().vip_ship_ctd_cd = 5;
  const ShipComponent& ship = At("Town/Ship").Get<ShipComponent>();
  RunUntil([] { return People().cityPeopleCount > 0; });
  EXPECT_TRUE(IsShown("Ship/Moored"));
  EXPECT_FALSE(IsShown("Ship/Bubble"));
  const int seats = Buildings().GetAllSeats();
  // Visitors leave the ship one every half second, so 20 seats take 10 seconds. The time runs from
  // the first visitor until the ship is done.
  EXPECT_NEAR(TimeUntil([&] { return ship.CurState() == ShipComponent::SelfState::LEFT; }), seats * 0.5, 0.1);
  EXPECT_EQ(People().cityPeopleCount, seats);

  RunUntil([] { return IsShown("Ship/Bubble"); }, 60s);
  EXPECT_TRUE(TheShip().ShouldDisplay());
  RunUntil([] { return People().cityPeopleCount == 0; }, 180s);
  // All the earlier visitors have gone home and the ship still waits, so it does not unload
  // without the player's answer.
  EXPECT_EQ(ship.CurState(), ShipComponent::SelfState::CANCLICK);

  Cars().UpgradeHotelAddRoom(-1);  // A guest who stays.
  // Ship visitors come without a car and hold no room. With one room taken, a room wrongly freed
  // on their way home would show as a drop from 1 to 0.
  TheHotel().EnterHotel();
  LookAt(At("Town/Ship").Position());
  Press("Ship/Moored");
  Tap("WatchVideoView/Accept");
  Wait(2s);
  EXPECT_GT(People().cityPeopleCount, 0);
  EXPECT_FALSE(CanTap("Ship/Moored"));
  RunUntil([] { return People().cityPeopleCount == 0; }, 180s);
  EXPECT_EQ(TheHotel().UsingRooms(), 1) << "the ship's visitors have no room to give up";
  EXPECT_EQ(Cars().LaveRooms(), TheHotel().LaveRooms());
}

TEST_F(MovingCity, ADeclinedCallIsOfferedAgainOnceTheShipHasSailedOutAndThenBringsItsVisitors) {
  StartWithCars(0);
  Tuning().vip_ship_ctd_cd = 20;
  // StartWithCars has called off the ship's automatic start, so the countdown is begun by hand,
  // after its length has been set to 20.
  TheShip().Start();
  const ShipComponent& ship = At("Town/Ship").Get<ShipComponent>();
  const auto answer = [this](const std::string& button) {
    RunUntil([] { return TheShip().ShipStage() == ShipManager::ReadyToCall; });
    Wait(1s);
    Press("MainView/CruiseBtn");
    // Read before the tap, which ends the offer. The number is a promise that the later count of
    // visitors must match exactly.
    const int promised = std::stoi(TextOf("WatchVideoView/Info/Text"));
    Tap("WatchVideoView/" + button);
    return promised;
  };

  answer("Decline");
  EXPECT_EQ(ship.CurState(), ShipComponent::SelfState::LEFT);
  // The offer may return only after the ship has gone all the way out, so the test waits for IDLE
  // and then allows little more than a second.
  RunUntil([&] { return ship.CurState() == ShipComponent::SelfState::IDLE; });
  Wait(1100ms);
  EXPECT_EQ(TheShip().ShipStage(), ShipManager::ReadyToCall);
  EXPECT_EQ(People().cityPeopleCount, 0);

  const int promised = answer("Accept");
  EXPECT_FALSE(IsShown("MainView/CruiseBtn"));
  RunUntil([&] { return ship.CurState() == ShipComponent::SelfState::LEFT; });
  EXPECT_EQ(People().cityPeopleCount, promised);
}

TEST_F(MovingCity, TheHelicoptersGoldIsExactlyWhatItsOfferShowed) {
  // The weights 0#1 leave gold as the sole kind of gift. The upper end of 5#10 is not included, so
  // the gift lies between 5 and 9.
  host.resources.Override("CSV/vip_helicopter_reward.csv",
                          "city_id,cash_range,gold_range,reward_weight\n-\n1,1#1,5#10,0#1");
  StartWithCars(0);
  const std::int64_t before = CommonDataHandler::Instance().GoldBrick();
  MoveClock(std::chrono::seconds(Tuning().vip_helicopter_cd + 1));
  RunUntil([] { return IsShown("Helicopter/Bubble"); });
  EXPECT_EQ(SpriteOf("Helicopter/Bubble/Icon"), "goldbrick_2");
  LookAt(At("Town/Helicopter").Position());
  Press("Helicopter/Bubble");
  EXPECT_EQ(SpriteOf("WatchVideoView/Picture/Icon"), "goldbrick_2") << "a gift of gold shows gold";
  const std::string shown = TextOf("WatchVideoView/Info");
  Tap("WatchVideoView/Accept");
  Wait(8s);
  const std::int64_t gift = CommonDataHandler::Instance().GoldBrick() - before;
  EXPECT_THAT(gift, testing::AllOf(testing::Ge(5), testing::Le(9)));
  EXPECT_THAT(shown, testing::HasSubstr(std::to_string(gift)));
  EXPECT_FALSE(CanTap("Helicopter/Tap"));
}

TEST_F(MovingCity, AResetInFlightHidesTheHelicopterStopsItsSoundAndLeavesItsSpeedAlone) {
  StartWithCars(0);
  PlaneManager& plane = InstanceManager::PlaneManager();
  const auto rotorSounds = [] {
    return SoundManager::Instance().GetAudioSourceByType(RepeatAudioSourceType::Helicopter)->IsPlaying();
  };
  const auto call = [&] {
    MoveClock(std::chrono::seconds(Tuning().vip_helicopter_cd + 1));
    RunUntil([&] { return plane.IsNeedShowPlane(); });
  };
  const auto reset = [&] {
    // Runs the helicopter's part of a reset and the broadcast without ResetManager, so no price
    // has to be paid. The ten seconds that follow give a flight left running the time to bring the
    // helicopter back into view.
    plane.CityReset();
    MessageManager::Instance().SendMessage(MessageName::ResetAction);
    Wait(10s);
    EXPECT_FALSE(At("Town/Helicopter").ActiveSelf());
    EXPECT_FALSE(plane.IsEnableClick());
  };
  call();
  // The undisturbed flight time serves as the measure. The next reset comes half a second after
  // Abandon, while the helicopter is on its way out, and the following flight must take equally
  // long, or a changed speed was carried over.
  const double flight = TimeUntil([&] { return plane.IsEnableClick(); });
  EXPECT_TRUE(IsShown("Helicopter/Bubble"));
  plane.Abandon();
  Wait(500ms);
  reset();

  call();
  EXPECT_NEAR(TimeUntil([&] { return plane.IsEnableClick(); }), flight, 0.05);
  reset();

  call();
  // This reset comes one second into the approach, while the rotor can still be heard.
  Wait(1s);
  EXPECT_TRUE(rotorSounds());
  reset();
  EXPECT_FALSE(rotorSounds());
}

TEST_F(MovingCity, HalfAnHourWithAResetStaysInBoundsAndKeepsEarning) {
  StartInCity(*this, {.buildings = 6, .stage = 3});
  // The cash is put back after the purchases, so growing the city does not change what it has to
  // spend.
  const auto grow = [] {
    const BigNumber cash = CommonDataHandler::Instance().Cash();
    SetCash(BigNumber(1, 30));
    while (Toll().IsEnableCreateNewPoint()) Toll().CrateNewPoint();
    TheHotel().AddRoom({}, 10);
    for (int level = 0; level < 15; ++level) InstanceManager::MarketingManager().UpgradeBillboard();
    SetCash(cash);
  };
  Tuning().city_peopeo_max = 40;  // Low enough for the city to fill up.
  MessageLog batches{MessageName::BuildingCdTimeOver};
  MessageLog tolls{MessageName::TollStationRewardAnimation};
  for (int minute = 0; minute < 30; ++minute) {
    SCOPED_TRACE(fmt::format("minute {}", minute));
    // The reset in minute 18 takes the growth away again. Minutes 18 to 21 therefore test a small
    // city, and from minute 22 it is large once more.
    if (minute == 0 || minute == 22) grow();
    if (minute == 18) ResetCity();
    for (int second = 0; second < 60; ++second) {
      Wait(1s);
      if (TheShip().ShouldDisplay()) {
        Buildings().GetCruisePeopleCount();
        // A ship that is ready to call is sent for, and one that already lies at the quay is told
        // to unload.
        TheShip().ShipStage() == ShipManager::ReadyToCall ? TheShip().CallShip() : TheShip().DisembarkPeople();
      }
      // A fatal assertion ends just the function it stands in. The macro passes the failure on and
      // stops the test in the second where the bounds first broke.
      ASSERT_NO_FATAL_FAILURE(ExpectEverythingInBounds());
      // With a limit of 40 this allows 140. The limit decides whether more visitors are let in and
      // is not a hard cap on their number.
      ASSERT_LE(People().cityPeopleCount, 2 * Tuning().city_peopeo_max + 60);
    }
    for (const PeopleAI* visitor : VisitorsOutside()) {
      const Node& town = At("MainMapView/Town");
      const Vec2 place = visitor->Object().WorldPosition();
      const NavigationMap& ground = *NavigationMap::Current();
      // A visitor may stand slightly off the walkable ground, less than 5 units from its edge.
      // Both points are converted to the town's space, so the town's scale does not affect the
      // measure.
      EXPECT_TRUE(ground.PointIsValid(place) ||
                  Distance(town.ToLocal(place), town.ToLocal(ground.GetCloserEdgePoint(place))) < 5);
    }
    EXPECT_THAT(batches.Take(), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(tolls.Take(), testing::Not(testing::IsEmpty()));
  }
}

}  // namespace
}  // namespace seafront
