#include "city/hotel/HotelComponent.h"

#include <fmt/core.h>

#include "city/hotel/HotelManager.h"
#include "core/base/InstanceManager.h"
#include "platform/templates/Fields.h"

namespace seafront {

void HotelComponent::Bind(Fields& fields) {
  fields.Required("HotelNor", hotelNor);
  fields.Required("HotelHeightLevel", hotelHeightLevel);
  fields.Required("HotelLaveRooms", hotelLaveRooms);
}

void HotelComponent::OnComponentAwake() {
  hotelHeightLevel->SetActive(true);
  hotelNor->SetActive(false);
  ShowFreeRooms();
}

std::vector<MessageName> HotelComponent::AddMessage() {
  using enum MessageName;
  return {CarMovingToParkingAction, CarLeaveCityAction, ResetAction, UpgradeHotelSuccessAction, HotelTotalNumChange};
}

void HotelComponent::ShowFreeRooms() {
  const HotelManager& hotel = InstanceManager::HotelManager();
  const int left = hotel.LaveRooms();
  const bool hasPlenty = left > hotel.TotalRooms() / 10.0;
  hotelLaveRooms->SetText(fmt::format("[{}]{}", left <= 0 ? "FF5A5A" : hasPlenty ? "6FF71B" : "FFA627", left));
}

}  // namespace seafront
