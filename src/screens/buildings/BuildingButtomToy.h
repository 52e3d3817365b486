#pragma once

#include <vector>

#include "core/base/BuildingType.h"
#include "core/base/ComponentBase.h"

namespace seafront {

class Label;
class Sprite;

/// The strip of the three toys that buff a building, each with its present bonus.
class BuildingButtomToy final : public ComponentBase {
 public:
  void SetData(BuildingType type);

 private:
  void Bind(Fields& fields) override;

  // By buff type, from 1.
  std::vector<Ref<Sprite>> toyBgIconArrayUISprite;
  std::vector<Ref<Sprite>> toyIconArrayUISprite;
  std::vector<Ref<Label>> valueUILabel;
};

}  // namespace seafront
