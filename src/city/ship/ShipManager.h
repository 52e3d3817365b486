#pragma once

#include <cstdint>

namespace seafront::inline Ship {

/// A saved form of the cycle, which the game does not keep.
struct ShipSaveDate {
  enum class Status { CoolDownStatus = 0, ShowStatus = 1 };

  std::int64_t LastTime = 0;
  Status RightFunctionStatus = Status::CoolDownStatus;
};

/// The cycle of the cruise ship. The first ship of a run comes and unloads by itself. After it two countdowns run: one
/// brings a ship that waits at the pier for its offer to be taken, the other an offer to call one. Nothing is saved.
class ShipManager {
 public:
  enum Stage { Invisible = 0, ReadyToCall = 1, AutoCome = 2, ReadyToDisembark = 3, CallToDisembark = 4 };

  void Init();
  void RealInit();
  /// The run's first ship is to come by itself.
  void AutoStart() { isStartGameAuto = true; }
  /// Begins the timed cycle.
  void Start();
  void UpdateState();

  /// The ship has reached the pier. False for one that was called, which unloads without waiting.
  bool ShipArrived();
  void DisembarkPeople();
  void CallShip();
  /// The offer was declined.
  void Abandon();
  /// The ship is back on the open sea.
  void ShipArriveAtOriginPoint();
  /// The cycle starts again from full countdowns, and any offer on show is withdrawn.
  void CityReset();

  bool IsStartGameAuto() const { return isStartGameAuto; }
  void SetIsStartGameAuto(bool value) { isStartGameAuto = value; }
  /// Whether the main screen should show the cruise button.
  bool ShouldDisplay() const { return shouldDisplay; }
  Stage ShipStage() const { return shipStage; }
  bool IsStarted() const { return isStarted; }

 private:
  void RefillTimers();
  void Announce(Stage stage, bool display);

  bool isInited = false;
  int autoInterval = 30;
  int ctdInterval = 15;
  bool isStarted = false;
  int timerAuto = 0;
  int timerCTD = 0;
  bool disableTicking = true;
  bool isStartGameAuto = false;
  bool shouldDisplay = false;
  Stage shipStage = Invisible;
};

}  // namespace seafront::inline Ship
