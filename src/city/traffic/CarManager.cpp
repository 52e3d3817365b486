/*
 * Takes cars from the edge of the map to the hotel as a small state machine. A step may add one
 * car, then walks the lanes from the front: cars drive to the slot that matches their place in the
 * queue, and the front one is served, pays and leaves the queue. Drives end in callbacks, which
 * set the state that a later step reads. laveRooms drops at payment, before the guests enter the
 * hotel, so that cars still driving to the car park keep their claim on a room.
 */
#include "city/traffic/CarManager.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "city/hotel/HotelManager.h"
#include "city/toll/TollStationManager.h"
#include "city/traffic/CarComponent.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"
#include "core/utils/RandomUtils.h"
#include "features/buffs/FastThroughManager.h"
#include "features/marketing/MarketingManager.h"
#include "features/toys/ToyEffectManager.h"
#include "ui/pools/PoolManager.h"

namespace seafront::inline TollStation {
namespace {

constexpr int kMillisecondsPerMinute = 60000;
constexpr int kCarsOfAJam = 8;
constexpr int kWholePassengerWeight = 10000;

}  // namespace

void CarManager::Init() {
  if (!std::exchange(isInit, true)) RestCity(false);
}

void CarManager::Start() {
  lastRefrashCarTimetemp = TimeUtils::GetCurrentUTCMilliSeconds();
  isStart = true;
}

void CarManager::RestCity(bool isNeedRecycleAll) {
  laveRooms = InstanceManager::HotelManager().LaveRooms();
  if (isNeedRecycleAll) PoolManager::Instance().RecycleAll(PoolType::CarItem);
  for (const Ref<ProgressContent>& bar : progressContentArray) CarComponent::DisappearProgress(bar.Get());
  carQueueDic.clear();
  lastRefrashCarTimetemp = 0;
  AddNewQueuePosition();
  GetCarIdByCityId();
}

// Resizing keeps the cars of the existing lanes and adds empty queues after them; RestCity clears
// the list first, so there every lane starts empty.
void CarManager::AddNewQueuePosition() { carQueueDic.resize(InstanceManager::TollStationManager().BuiltPointNum()); }

void CarManager::GetCarIdByCityId() {
  const int cityId = CommonDataHandler::Instance().CurrentCityId();
  currentEnableUseCarIdList.clear();
  for (const auto& [id, row] : CsvReaderManager::Instance().CarConfigModelDic()) {
    if (row.CarUnlockCityId <= cityId) currentEnableUseCarIdList.push_back(id);
  }
}

void CarManager::SetScene(Node& carParent, std::vector<Ref<ProgressContent>> bars) {
  carParentGo = carParent;
  progressContentArray = std::move(bars);
}

void CarManager::UpdateState() {
  if (!isStart) return;
  // Cars a minute become milliseconds between cars: 20 a minute give 3000.
  const float interval = kMillisecondsPerMinute / InstanceManager::MarketingManager().GetCarRefrashData();
  const std::int64_t now = TimeUtils::GetCurrentUTCMilliSeconds();
  if (interval < static_cast<float>(TimeUtils::Waited(lastRefrashCarTimetemp, now))) {
    // The turn is used up even if CreateCar finds the lanes full, and a long gap brings one car,
    // not several.
    lastRefrashCarTimetemp = now;
    CreateCar();
  }
  UpdateCarState();
}

int CarManager::ChooseLane() const {
  // Needs at least one lane, since the iterators are read at once. With sizes 3, 1, 1 the first of
  // the shortest, lane 1, is taken; with 2, 2, 2 the highest Rate decides, and the lower lane wins
  // a tie.
  const auto [shortest, longest] = std::ranges::minmax_element(carQueueDic, {}, &Lane::size);
  if (shortest->size() != longest->size()) return static_cast<int>(shortest - carQueueDic.begin());
  const TollStationManager& station = InstanceManager::TollStationManager();
  int best = 0;
  for (int lane = 1; lane < station.BuiltPointNum(); ++lane) {
    if (station.GetTollStationPointModel(lane).Rate > station.GetTollStationPointModel(best).Rate) best = lane;
  }
  return best;
}

void CarManager::CreateCar() {
  if (carQueueDic.empty()) return;
  TollStationManager& station = InstanceManager::TollStationManager();
  const int lane = ChooseLane();
  // The chosen lane is among the shortest, so when it is full the others are too.
  if (GetQueueWaitNumsByPosition(lane) >= station.MaxWaitNumbersByClos) return;
  const int carId = RandomUtils::GetRamdomInList(currentEnableUseCarIdList);
  CarComponent& piece = SpawnCar();
  SetCarDepth(piece.Object(), lane);
  piece.Create(lane, carId);
  // The car joins in state Initial; UpdateCarState, later in the same step, sends it to the slot
  // of its place here.
  carQueueDic.at(lane).push_back(
      std::make_shared<CarModel>(CarModel{.CarComponent = piece, .ColIndex = lane, .CarId = carId}));
  station.CountWaitingCar(lane);
}

CarComponent& CarManager::SpawnCar() const {
  return PoolManager::Instance().Spawn<CarComponent>(PoolType::CarItem, *carParentGo);
}

// Lane 0 gets depth 2 and lane 3 depth 8, which leaves an odd depth free between neighbours.
void CarManager::SetCarDepth(Node& car, int lane) { car.Get<CarComponent>().SetDepth(2 * lane + 2); }

void CarManager::UpdateCarState() {
  // NOLINTNEXTLINE(modernize-loop-convert): a payment sends messages, whose listeners may add a lane.
  for (size_t lane = 0; lane < carQueueDic.size(); ++lane) UpdateLane(carQueueDic[lane]);
  CheckTraffic();
}

void CarManager::UpdateLane(Lane& lane) {
  for (int position = 0; position < std::ssize(lane); ++position) {
    const Car& car = lane[position];
    // A car that is driving is left alone even if its place has changed: when the front car pays
    // while another drives to slot 2, that one still stops at slot 2 and sets off for slot 1 at a
    // later step.
    if (car->State == CarModelState::Initial) {
      MoveUp(car, position, CarModelState::MovingToQueue);
    } else if (car->State == CarModelState::StaticOfQueue) {
      MoveUp(car, position, CarModelState::MovingFoNext);
    } else if (car->State == CarModelState::WaitingPayed && Serve(*car)) {
      return Pay(lane);  // The cars behind it move up at the next step.
    }
  }
}

void CarManager::MoveUp(const Car& car, int position, CarModelState moving) {
  // The state changes before the drive starts, because a car already in its slot gets its answer
  // inside the call, and that answer must have the last word.
  const CarModelState before = std::exchange(car->State, moving);
  car->CarComponent->MoveToForwardPosition(
      position, moving, [car, before](bool success, int index) { HanldResult(*car, success, index, before); });
}

void CarManager::HanldResult(CarModel& car, bool success, int index, CarModelState beforeState) {
  // Slot 0 is the booth, and only the front car is sent there, which is why Pay can take the front
  // of the lane.
  const CarModelState arrived = index == 0 ? CarModelState::WaitingPayed : CarModelState::StaticOfQueue;
  car.State = success ? arrived : beforeState;
}

bool CarManager::Serve(CarModel& car) {
  // Asked before the clock starts, so no service begins while the hotel is full.
  if (InstanceManager::HotelManager().IsFull()) return false;
  const bool fastThrough = InstanceManager::FastThroughManager().OpenBufferTimer();
  const std::int64_t now = TimeUtils::GetCurrentUTCMilliSeconds();
  const double carsPerMinute = GetCooldownTime(car.ColIndex);
  // The first call only notes the start and shows the bar. At 12 cars a minute the bar gets 60 /
  // 12 = 5 seconds, and the wait below is 60000 / 12 = 5000 milliseconds.
  if (car.ArrivePayedPositionTimetemp == 0) {
    car.ArrivePayedPositionTimetemp = now;
    if (!fastThrough) CarComponent::ShowProgress(static_cast<float>(60 / carsPerMinute), BarOf(car));
    return false;
  }
  const double wait = fastThrough ? 0 : kMillisecondsPerMinute / carsPerMinute;
  // A car that has waited long enough stays at the booth until a room is free, and its start time
  // is kept, so it does not wait twice.
  return static_cast<double>(TimeUtils::Waited(car.ArrivePayedPositionTimetemp, now)) > wait && laveRooms > 0;
}

void CarManager::Pay(Lane& lane) {
  // This is a copy, since pop_front destroys the queue's own pointer. The lane is not touched
  // after ReceiveReward, because a lane added by a listener can move the queues in memory.
  const Car car = lane.front();
  --laveRooms;
  CarComponent::DisappearProgress(BarOf(*car));
  car->State = CarModelState::MovingToParking;
  lane.pop_front();
  InstanceManager::TollStationManager().ReceiveReward();
  car->CarComponent->MoveToForwardPosition(-1, car->State,
                                           [this, car](bool /*success*/, int /*index*/) { Park(*car); });
}

void CarManager::Park(CarModel& car) {
  car.State = CarModelState::Finsh;
  car.CarComponent->RecycleGO();
  HotelManager& hotel = InstanceManager::HotelManager();
  // The hotel can fill up during the drive. This car never entered, so the hotel is not told of a
  // departure.
  if (hotel.IsFull()) return CarLeavingParking(car.CarId, false);
  hotel.EnterHotel();
  MessageManager::Instance().SendMessage(MessageName::CarMovingToParkingAction, GetPassengerNumber(), car.CarId);
}

void CarManager::CheckTraffic() {
  // Cars on their first drive in do not count: with ten cars in a lane and three of them still
  // driving in, seven are held up, one short of a jam.
  const auto isHeldUp = [](const Car& car) {
    return car->State != CarModelState::Initial && car->State != CarModelState::MovingToQueue;
  };
  chocking = std::ranges::any_of(
      carQueueDic, [&](const Lane& lane) { return std::ranges::count_if(lane, isHeldUp) >= kCarsOfAJam; });
}

ProgressContent* CarManager::BarOf(const CarModel& car) const {
  return car.ColIndex < std::ssize(progressContentArray) ? progressContentArray[car.ColIndex].Get() : nullptr;
}

void CarManager::CarLeavingParking(int carId, bool isNeedNotifyHotel) {
  if (isNeedNotifyHotel) {
    HotelManager& hotel = InstanceManager::HotelManager();
    // Asked before ExistHotel, so that it sees the rooms as they are before this departure; with
    // none in use, the count of free rooms does not grow.
    if (hotel.UsingRooms() > 0) ++laveRooms;
    hotel.ExistHotel();
  }
  // A car without a row has still given up its room above; only the drive is left out.
  if (!CsvReaderManager::Instance().CarConfigModelDic().contains(carId)) return;
  CarComponent& piece = SpawnCar();
  piece.LeavingParkingAnimation([&piece] { piece.RecycleGO(); }, carId);
}

int CarManager::GetQueueWaitNumsByPosition(int position) const {
  return position >= 0 && position < std::ssize(carQueueDic) ? static_cast<int>(carQueueDic[position].size()) : -1;
}

int CarManager::GetTotalQueueNums() const {
  size_t cars = 0;
  for (const Lane& lane : carQueueDic) cars += lane.size();
  return static_cast<int>(cars);
}

double CarManager::GetCooldownTime(int colIndex) const {
  return InstanceManager::TollStationManager().GetTollStationPointModel(colIndex).Efficiency *
         InstanceManager::ToyEffectManager().MoreQuickSecurityGuardEffectValue();
}

// With weights 60, 30, 10 and an effect of 1.5, the fuller cars' share of 40 in 100 grows to 6000
// of 10000, split 30 to 10 into 4500 for three visitors and 1500 for four. Two visitors keep the
// remaining 4000, rounding losses included, so the total stays 10000. Without an effect the
// weights are not used.
int CarManager::GetPassengerNumber() const {
  const double effect = InstanceManager::ToyEffectManager().MorePersonSharCarEffectValue();
  if (effect == 1.0) return Default_Passenger_Count;
  const std::vector<int>& weights = CsvReaderManager::Instance().BaseConfig().visitor_in_car_weight;
  const double fuller = std::accumulate(weights.begin(), weights.end(), 0.0) - weights.at(0);
  const double fullerWeight = effect * fuller / (fuller + weights[0]) * kWholePassengerWeight;
  std::vector<RandomObject> counts{{kWholePassengerWeight, Default_Passenger_Count}};
  for (int k = 1; k < std::ssize(weights); ++k) {
    const int weight = Truncate(fullerWeight * weights[k] / fuller);
    counts.emplace_back(weight, k + Default_Passenger_Count);
    counts[0].SetWeight(counts[0].Weight() - weight);
  }
  return RandomUtils::GetRandomListByWeight(counts);
}

}  // namespace seafront::inline TollStation
