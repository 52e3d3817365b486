#pragma once

#include "core/base/ComponentBase.h"
#include "features/toys/BaseToySaveModel.h"
#include "features/toys/album/ToyLevelInfoView.h"
#include "features/toys/looks/ToyShowcase.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The top of the album, which shows the selected toy.
class ToyNewTopView final : public ComponentBase {
 public:
  /// Showing a toy that is owned clears its new mark.
  void SetData(const BaseToySaveModel* toy);

 private:
  void Bind(Fields& fields) override;
  void InitView(const BaseToySaveModel& toy);

  Ref<Node> iconEffectGo;
  Ref<Node> helpBtnGo;
  Ref<Sprite> rewardTypeSprite;
  Ref<ToyLevelInfoView> toyLevelInfoView;
  ToyShowcase showcase;
};

}  // namespace seafront
