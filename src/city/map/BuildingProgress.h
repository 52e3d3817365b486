#pragma once

#include "core/base/ComponentBase.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The ring over a building that times one service cycle, and pays for it at its end.
class BuildingProgress final : public ComponentBase {
 public:
  void StartProgress(int id, float seconds);

 private:
  void Bind(Fields& fields) override { fields.Required("ProgressSprite", progressSprite); }
  void OnComponentFixedUpdate() override;
  void OnDisable() override { isRunning = false; }
  std::vector<MessageName> AddMessage() override { return {MessageName::BuildingSpeedUpStateChangeAction}; }
  void HandleMessage(const MessageBody& body) override;

  void Redraw();
  void Finish();
  void Pay() const;

  Ref<Sprite> progressSprite;
  bool isRunning = false;
  float sinceRedraw = 0;
  float lifeTime = 0;
  int buildingId = 0;
  float duration = 0;
  bool isSpeedUpBuffTakeEffect = false;
};

}  // namespace seafront
