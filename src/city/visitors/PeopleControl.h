#pragma once

#include "core/base/ComponentBase.h"

namespace seafront {

/// Brings visitors onto the map, below its own object, as cars park and ships unload, and lets buildings release them.
class PeopleControl final : public ComponentBase {
 private:
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void OnCarParked(int passengers, int car);
  Routine UnloadCar(int passengers, int car);
  Routine UnloadShip();
  /// The developer's check of the walkable area: four walkers for each building, who count as no visitors.
  Routine SendTestWalkers();
  /// A visitor's object at one of the release points.
  Node& SpawnAt(int releasePoint);
  void Reset();
};

}  // namespace seafront
