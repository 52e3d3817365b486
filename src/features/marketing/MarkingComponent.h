#pragma once

#include <vector>

#include "core/base/ComponentBase.h"
#include "features/marketing/MarkingItemComponent.h"

namespace seafront::inline Marketing {

/// The market panel of the manager window: the billboard, above one row for each campaign.
class MarkingComponent final : public ComponentBase {
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& /*body*/) override { RefrashBillboard(); }

  void RefrashBillboard();
  void RefeshLvProgressView();
  void BuyLevel();
  bool LongPressCallback();

  std::vector<Ref<MarkingItemComponent>> markingItemComponentArray;
  Ref<Label> tollUILabel;
  Ref<Label> carUILabel;
  Ref<Sprite> billboardBtnGo;
  Ref<Label> billboardPriceUILabel;
  Ref<Node> billboardMaskGo;
  Ref<ParticleSystem> btnPlayParticleSystem;
  Ref<Sprite> lvProgressGo;
  Ref<Label> curLvTxt;
  Ref<Label> maxLvTxt;
  Ref<Sprite> adIcon;
  Ref<Node> guideGo;
};

}  // namespace seafront::inline Marketing
