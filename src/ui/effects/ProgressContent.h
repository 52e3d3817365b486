#pragma once

#include <functional>

#include "core/base/ComponentBase.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// A bar over a car or a visitor that fills in a given time and then hides.
class ProgressContent final : public ComponentBase {
 public:
  /// Ignored while the bar is filling.
  void StartProgress(float seconds, std::function<void()> done);
  /// Stops the bar without its callback.
  void HideProgress();
  /// Shows the bar empty; when `running`, it fills as well.
  void ShowProgress(bool running, float seconds, std::function<void()> done);

 private:
  void Bind(Fields& fields) override;
  void OnComponentUpdate() override;

  Ref<Sprite> backGroupUISprite;
  Ref<Sprite> iconUISprite;
  float interval = 0.01F;
  double lastFreshTimeForSecond = 0;
  float currentCollectTime = 0;
  bool isStepUp = false;
  float duration = 0;
  std::function<void()> action;
};

}  // namespace seafront
