#pragma once

#include "features/buffs/BuffBadge.h"
#include "platform/widgets/Sprite.h"

namespace seafront::inline Marketing {

/// The badge of the running campaign, which comes first among the badges.
class MarketingBuffComponent final : public BuffBadge {
  void Bind(Fields& fields) override;
  std::vector<MessageName> AddMessage() override { return {MessageName::MarketingStateChangeAction}; }
  bool IsRunning() const override;
  std::int64_t SecondsLeft() const override;
  std::string SortName() const override { return "A"; }
  void RefrashUI() override;

  Ref<Sprite> typeUISprite;
};

}  // namespace seafront::inline Marketing
