#pragma once

#include <string>
#include <vector>

#include "core/base/ComponentBase.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// A figure that walks to and fro between two points, with one picture for each way.
class PeoplePatrol final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override { ShowFrame(1); }
  void OnComponentUpdate() override;

  void ShowFrame(int frame) { peopleSprite->SetSpriteName(nameIndx + std::to_string(frame)); }

  float speed = 0;
  std::string nameIndx;
  bool isReverse = false;
  Ref<Sprite> peopleSprite;
  std::vector<Vec2> wayPoints;
  size_t moveIndex = 1;
};

}  // namespace seafront
