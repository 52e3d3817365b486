#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The egg game's row of rounds: a dot for each, and an arrow at the one being played.
class EggFrenzyProgress final : public Component {
 public:
  /// The rounds won.
  int Progress() const { return progress; }
  void SetProgress(int value);

 private:
  void Bind(Fields& fields) override;
  void UpdateProgress();

  std::vector<Ref<Sprite>> dots;
  Ref<Node> arrow;
  int progress = 0;
};

}  // namespace seafront
