#pragma once

#include "city/buildings/MaxPurchase.h"
#include "city/buildings/UpgradeType.h"
#include "city/hotel/HotelModel.h"
#include "core/numbers/BigNumber.h"

namespace seafront::inline Hotel {

/// The hotel: each parked car takes a room, and each room taken earns every second. Purchases refuse silently.
class HotelManager {
 public:
  void Init();

  int TotalRooms() const { return totalRooms; }
  int UsingRooms() const { return usingRooms; }
  int LaveRooms() const { return totalRooms - usingRooms; }
  bool IsFull() const { return usingRooms >= totalRooms; }
  void EnterHotel() { ++usingRooms; }
  /// A car has left. An empty hotel stays empty.
  void ExistHotel();

  void ReceiveRewardForSecond() const;
  /// Of one room.
  BigNumber ProfitPerSecond() const { return profitPerSecond; }
  /// Of the rooms that are taken now.
  BigNumber GetProfitPerMinutes() const;
  void UpdateHotelPrice();

  int CurrentHotelLevel() const { return hotelModel.Level; }
  bool IsHotelMaxLevel() const;
  bool IsEnableAddRoom() const { return !IsHotelMaxLevel(); }
  bool HasAddRoomCash() const;
  BigNumber UpgradeHotelPrice() const;
  void AddRoom() { AddRoom(UpgradeHotelPrice(), 1); }
  void AddRoom(const BigNumber& cost, int upgardeCount);
  void AddMaxRoom(const BigNumber& cost, int count) { AddRoom(cost, count); }
  /// Below the top level it counts at least one level, affordable or not.
  MaxPurchase GetMaxBuySeatsCost() const;

  bool IsHadSafety() const { return hotelModel.IsHadSafety; }
  BigNumber IncreaseSafetyPrice() const;
  bool IsEnableRecruitmentSafety() const;
  void RecruitmentSafety();

  bool IsHadCamare() const { return hotelModel.IsHadCamare; }
  BigNumber IncreaseCameraPrice() const;
  bool IsEnableInstallCamera() const;
  void InstallCamera();

  const HotelModel& HotelMode() const { return hotelModel; }
  /// The hotel window's buy mode; not saved.
  seafront::UpgradeType UpgradeType() const { return upGradeType; }
  void SetUpgradeType(seafront::UpgradeType value) { upGradeType = value; }

  /// The visitors that the cars are expected to bring.
  int GetVistorCountPerMinutes() const;
  /// Whether the hotel is what holds the city back.
  bool IsShowRedNode() const;
  void RefeshTotalRoomCount();
  void CityReset();
  // For the balance test, which changes the record and then has the rest worked out again.
  HotelModel& HotelMode() { return hotelModel; }
  void UpdateDataTest();

 private:
  void RealInit();
  void Save() const;
  int GetTotalNums() const;
  void RecountRooms();
  void BuyImprovement(bool& owned, const BigNumber& cost);

  HotelModel hotelModel;
  bool isInit = false;
  BigNumber profitPerSecond;
  int totalRooms = 0;
  int usingRooms = 0;
  seafront::UpgradeType upGradeType = seafront::UpgradeType::Upgrade_One;
};

}  // namespace seafront::inline Hotel
