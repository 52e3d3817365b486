#pragma once

#include "city/visitors/Walker.h"

namespace seafront {

/// Base of the developer's walkers, which try the legs that visitors take: one that finds no route stands still for
/// good. Each lies switched off in the visitor's template, and switches itself off again when its round is over.
class TestWalker : public Walker {
 protected:
  TestWalker() { stopDistance = 2.5F; }

  /// Takes a look and becomes the walker of that building.
  void Begin(int buildingId);
  /// The end of a leg.
  virtual void Arrive() = 0;
  /// Gives the object back to its pool.
  void Finish();

  /// The building's position in the lists of points.
  int BuildingIndex() const;
  static Vec2 ReferencePoint(int index);
  const std::vector<Vec2>& QueueSlots() const;

  int novPoint = 0;  ///< The building under test.

 private:
  void OnComponentUpdate() final;
};

}  // namespace seafront
