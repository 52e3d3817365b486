#pragma once

#include "city/visitors/PeopleEmoji.h"
#include "city/visitors/Walker.h"
#include "platform/widgets/ParticleSystem.h"

namespace seafront {

/// One visitor. It tries every open building once, in random order, passes by those whose queue is full, and then goes
/// back to the hotel and leaves.
/// Template: those of `Walker`, `_PeopleEmoji`, `_HideOrShowEffectPs`.
class PeopleAI final : public Walker {
 public:
  /// Begins the visit of an object fresh from its pool.
  void Init(bool driver, int car, bool isForCruise);
  /// Sends the visitor to a slot of the queue. `fillIn`: it already counts as queueing; `afterBatch`: it moves up
  /// because those in front went in.
  void FixNovPosition(int buildingId, int queuePotIndex, bool fillIn, bool afterBatch);
  /// The puff in which a visitor appears or vanishes.
  void ShowEffect() { hideOrShowEffectPs->Play(); }
  /// The building has let the visitor out.
  void OnCdTimeOver() { SetPeopleStatus(PeopleStatusType::LeaveTheBuilding); }

  /// The building that it heads for or is in; 0 on the way home.
  int NovPoint() const { return novPoint; }

 private:
  /// Where the route being walked ends.
  enum class Goal { Slot, ReferencePoint, BackToReferencePoint, Hotel };

  void Bind(Fields& fields) override;
  void OnComponentUpdate() override;
  void PointIsValidCallBack(Vec2 target) override { Follow({target}); }

  void StartNextLeg();
  void WalkToReferencePoint(Goal purpose, std::string_view leg);
  void Arrive();
  void ReserveSlot();
  void DecideAtTarget();
  void JoinQueue();
  /// Turns to the slot in front of that one.
  void FixOrientation(int slot);
  Vec2 SlotPosition(int buildingId, int slot) const;
  void LeaveBuilding();
  void ToNextBuilding(bool isRealEnter);
  void LeaveCity();

  bool isInit = false;
  bool isDriver = false;
  bool isFillInNavigate = false;
  bool isReleasePeople = false;
  Goal goal = Goal::Hotel;
  int novPoint = 0;
  int carId = 0;
  int realQueuePotIndex = 0;
  float tempTime = 0;
  Ref<PeopleEmoji> peopleEmoji;
  Ref<ParticleSystem> hideOrShowEffectPs;
};

}  // namespace seafront
