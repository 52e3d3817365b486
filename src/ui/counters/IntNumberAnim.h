#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace seafront {

class Label;

/// Counts the label of its object from one whole number to another, in steps of a sixth of the difference.
class IntNumberAnim final : public Component {
 public:
  void Init(std::int64_t start);
  /// A change of less than six is shown at once.
  void StartAnim(std::int64_t target);
  void StopAnim();

 private:
  void Update() override;
  void Show();

  bool isEnable = false;
  Ref<Label> numberLabel;
  std::int64_t numberLast = 0;
  std::int64_t numberNow = 0;
  std::int64_t onceChangeValue = 0;
  float tempTime = 0;  // Since the last step.
};

}  // namespace seafront
