#pragma once

#include "platform/scene/Camera.h"
#include "platform/widgets/Sprite.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// The window that holds the map. It sizes the background and sets the bounds within which the camera is dragged.
class MainMapView final : public WindowBase {
 public:
  void UpdateMapDragRange();
  void HandleSlidingBoundary(int width, int height) const;

 private:
  void Bind(Fields& fields) override;
  void OnCreatWindow() override;
  std::vector<MessageName> AddMessage() override { return {MessageName::UnlockNewBuildingAction}; }
  void HandleMessage(const MessageBody& body) override;

  Ref<Node> dragMapTf;
  Ref<Sprite> mapBackgroud;
  Ref<Camera> mapCamera;
  float screenScale = 1;
};

}  // namespace seafront
