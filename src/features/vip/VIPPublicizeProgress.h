#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/widgets/Sprite.h"

namespace seafront::inline VIPPublicize {

/// The dots of the bonus ladder: a tick for each rung taken today, and a number for each still to come.
class VIPPublicizeProgress final : public Component {
 public:
  int Progress() const { return progress; }
  void SetProgress(int value);

 private:
  void Bind(Fields& fields) override;

  std::vector<Ref<Sprite>> dots;
  int progress = 0;
};

}  // namespace seafront::inline VIPPublicize
