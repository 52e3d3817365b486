#pragma once

#include <vector>

#include "core/base/ComponentBase.h"

namespace seafront {

class ProgressContent;

/// Gives the traffic its place on the map and steps it.
/// Template: `_CarRootGo`, `_ProgressContentArray` (the bar over each booth).
class CarManagerComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  void OnComponentUpdate() override;

  Ref<Node> carRootGo;
  std::vector<Ref<ProgressContent>> progressContentArray;
  double lastFreshTime = 0;
  bool isSetup = false;
};

}  // namespace seafront
