#pragma once

#include <map>

#include "core/base/BuildingType.h"
#include "core/base/ComponentBase.h"
#include "platform/base/Color.h"
#include "platform/widgets/Widget.h"

namespace seafront {

/// What stands on five of the sites until their building does, greyed while the block is not bought.
class BuildingBlockComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override { ShowSavedState(); }
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void ShowSavedState();
  void ShowCover(BuildingType type, bool shown);
  /// Tints the cover and all that lies on it. Does nothing for a site without a cover.
  void TintCover(BuildingType type, Color tint);

  std::map<BuildingType, Ref<Widget>> covers;
  Ref<Node> vehicleStoreBaseTrack;
};

}  // namespace seafront
