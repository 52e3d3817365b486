#pragma once

#include <string>

#include "platform/widgets/Sprite.h"

namespace seafront {

/// Shows the sprites `_NamePrefix` 1 to `_MaxImageCount` in turn, each for `_Time` seconds, on physics steps.
class FrameEffect : public Component {
 protected:
  /// `firstIndex` is the picture that the first change after enabling shows.
  FrameEffect(float time, int firstIndex) : time(time), firstIndex(firstIndex) {}

  void Bind(Fields& fields) override;
  virtual void OnLastFrame() {}

 private:
  void OnEnable() override;
  void FixedUpdate() override;

  float time;
  int firstIndex;
  bool isMakePixePerfect = false;
  int maxImageCount = 2;
  std::string namePrefix;
  Ref<Sprite> effectSprite;
  int effectIndex = 0;
  float tempTime = 0;
};

}  // namespace seafront
