/*
 * Shows the number of free rooms on the hotel's sign, painting it once on waking and again for
 * each message it subscribes to. The figures are read afresh from `HotelManager`, so the component
 * keeps no count of its own.
 */
#include "city/hotel/HotelComponent.h"

#include <fmt/core.h>

#include "city/hotel/HotelManager.h"
#include "core/base/InstanceManager.h"
#include "platform/templates/Fields.h"
#include "platform/templates/StyleColor.h"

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
  // Plenty means more than a tenth: of 25 rooms, 3 free are plenty and 2 are few. With none left,
  // the first colour below wins regardless.
  const bool hasPlenty = left > hotel.TotalRooms() / 10.0;
  hotelLaveRooms->SetText(fmt::format("[{}]{}",
                                      StyleColorMark(left <= 0   ? "signNone"
                                                     : hasPlenty ? "signPlenty"
                                                                 : "signFew"),
                                      left));
}

}  // namespace seafront
