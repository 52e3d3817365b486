#pragma once

#include <vector>

#include "ui/windows/WindowBase.h"

namespace seafront {

class Label;
class TollStationFastThroughItem;
class TollStationUpgradeItemView;

/// Where toll lanes are built and upgraded, and the fast-through buff is offered.
class TollStationView final : public WindowBase {
 private:
  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void UpdateLanes();
  void UpdateSummary();
  void UpdateGuidePointer();

  Ref<Node> closeGo;
  Ref<Node> closeGo2;
  Ref<Label> carPosiontNumUILabel;
  Ref<Label> visitorsUILabel;
  Ref<TollStationFastThroughItem> fastThroughItem;
  std::vector<Ref<TollStationUpgradeItemView>> stationItems;  ///< One for each lane that the station can have.
  Ref<Node> guideGo;
};

}  // namespace seafront
