#pragma once

#include <vector>

#include "config/progression/ToyConfigModel.h"
#include "core/base/ComponentBase.h"
#include "features/toys/album/ToyLevelInfoItem.h"
#include "platform/controls/Grid.h"

namespace seafront {

/// The panel that lists a toy's buff at every level. A tap or a drag anywhere puts it away.
class ToyLevelInfoView final : public ComponentBase {
 public:
  /// Does nothing while the panel is open.
  void Open(const ToyConfigModel& row);

 private:
  void Bind(Fields& fields) override;
  void OnComponentAwake() override;
  void InitView(const ToyConfigModel& row);

  Ref<Node> closeBtn;
  Ref<Grid> grid;
  std::vector<Ref<ToyLevelInfoItem>> toyLevelInfoItemList;
};

}  // namespace seafront
