#pragma once

#include <cstdint>

#include "core/base/ComponentBase.h"
#include "platform/controls/Grid.h"
#include "platform/controls/ScrollView.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The city's figures as they were when the panel was first shown. Those of the hotel and the toll queues stay live.
class StatisticsComponent final : public ComponentBase {
  static constexpr int FIX_UPDATE_TIME = 5;

  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  void OnComponentFixedUpdate() override;
  std::vector<MessageName> AddMessage() override { return {MessageName::VIPPublicizeStateChangeAction}; }
  void HandleMessage(const MessageBody& /*body*/) override { ShowBuildingIncome(); }

  void InitView();
  void ShowBuildingIncome();
  void ListBuildings();
  void UpdateState();

  Ref<Label> buildingIncome;
  Ref<Label> ticketsIncome;
  Ref<Label> parkingIncome;
  Ref<Label> passengerFlow;
  Ref<Label> totalSeats;
  Ref<Label> totalQueue;
  Ref<Sprite> totalQueueItem;
  Ref<Label> hotelRooms;
  Ref<Node> hotelRoomsTipGo;
  Ref<Grid> grid;
  Ref<ScrollView> scrollView;
  Ref<Widget> dargScrollView;

  std::int64_t laseUpdateTime = 0;
};

}  // namespace seafront
