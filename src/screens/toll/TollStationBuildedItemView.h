#pragma once

#include "core/base/ComponentBase.h"

namespace seafront {

class Label;
class LongProssHelp;
class ParticleSystem;
class Sprite;

/// The face of a built lane: its level, its pace, the cars that wait in it, and its upgrade.
class TollStationBuildedItemView final : public ComponentBase {
 public:
  void UpdateItem(int lane);

 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override { return {MessageName::CashChangeAction}; }
  void HandleMessage(const MessageBody& /*body*/) override { UpdatePrice(); }

  void UpdateLaneState();
  void UpdatePrice();
  void UpdateWaitingCars();
  bool OnHoldRepeat();
  void Upgrade();

  Ref<Label> levelUILabel;
  Ref<Node> levelProgressGo;
  Ref<Sprite> levelProgress;
  Ref<Label> priceUILabel;
  Ref<Label> btnTextUILabel;
  Ref<Sprite> btnSprite;
  Ref<Label> waitUsersUILabel;
  Ref<Sprite> waitUserBgUISprite;
  Ref<Label> carsReleaseUILabel;
  Ref<Node> maxLevelGo;
  Ref<ParticleSystem> upLevelParticle;
  Ref<LongProssHelp> longProssHelp;
  int position = -1;
};

}  // namespace seafront
