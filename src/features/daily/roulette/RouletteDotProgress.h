#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The bar of dots that counts the day's spins up to the roulette's bonus.
class RouletteDotProgress final : public Component {
 public:
  static constexpr int kDots = 3;

  int Progress() const { return progress; }
  void SetProgress(int value);

 private:
  void Bind(Fields& fields) override;
  void UpdateProgress();

  std::vector<Ref<Node>> dotsOn;
  std::vector<Ref<Node>> dotsOff;
  Ref<Sprite> filler;
  int progress = 0;
};

}  // namespace seafront
