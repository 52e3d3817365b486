#pragma once

#include "core/base/ComponentBase.h"
#include "platform/input/Collider.h"
#include "ui/windows/WindowID.h"

namespace seafront {

/// The tap targets of the hotel, the toll station and the helicopter.
class BuildClickComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentAwake() override { InitView(); }
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  void InitView();
  void SetPlaneClickable(bool clickable);
  static void OpenFacility(WindowID window);
  static void OnPlaneBtnClick();

  Ref<Node> hotelBtn;
  Ref<Node> tollStationBtn;
  Ref<Collider> planeBtnCollider;
  Ref<Collider> planeBubbleCollider;
};

}  // namespace seafront
