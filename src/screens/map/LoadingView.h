#pragma once

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// The last screen of start-up: it fills its bar and then opens the city.
class LoadingView final : public WindowBase {
 private:
  void Bind(Fields& fields) override;
  void OnWindowUpdate() override;

  static void OpenCity();

  Ref<Sprite> loadingBarSprite;
  Ref<Label> percentageLabel;
  float currentValue = 0;
  float loadingTime = 3;
  bool isProgressLoadEnd = false;
};

}  // namespace seafront
