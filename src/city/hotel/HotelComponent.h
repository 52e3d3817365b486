#pragma once

#include "core/base/ComponentBase.h"
#include "platform/widgets/Label.h"

namespace seafront {

/// The hotel on the map, with the sign that counts its free rooms.
class HotelComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentAwake() override;
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& /*body*/) override { ShowFreeRooms(); }

  void ShowFreeRooms();

  Ref<Node> hotelNor;
  Ref<Node> hotelHeightLevel;
  Ref<Label> hotelLaveRooms;
};

}  // namespace seafront
