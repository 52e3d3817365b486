/*
 * Declares a passive row that shows what it is given and registers for no messages.
 */
#pragma once

#include "core/base/BuildingType.h"
#include "core/base/ComponentBase.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

// A forward declaration is enough, as the header only takes a reference.
class BuildingManager;

/// One building's row of the statistics.
class StatisticsItem final : public ComponentBase {
 public:
  // Needs the fields bound first; the manager is used during the call and not kept.
  void UpdateItem(const BuildingManager& buildings, BuildingType type, bool isLeast, bool isBest);

 private:
  void Bind(Fields& fields) override;

  Ref<Label> buildingLevel;
  Ref<Label> buildingName;
  Ref<Label> buildingChangeName;
  Ref<Label> buildingPrice;
  Ref<Label> buildingIconme;
  Ref<Label> buildingSeats;
  Ref<Sprite> buildingIcon;
  Ref<Node> leastProfitableGo;
  Ref<Node> bestProfitableGo;
};

}  // namespace seafront
