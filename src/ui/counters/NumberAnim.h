#pragma once

#include <string>

#include "core/numbers/BigNumber.h"
#include "platform/scene/Component.h"

namespace seafront {

class Label;

/// Counts the label of its object from one amount of cash to another, over a given time.
class NumberAnim final : public Component {
 public:
  /// With a `suffix` the amount is written out in plain digits before it.
  void Init(const BigNumber& start, std::string suffix = {});
  /// Does nothing before `Init`.
  void StartAnim(const BigNumber& target, float seconds);
  void StopAnim();

 private:
  void Update() override;
  void Show();

  Ref<Label> numberLabel;
  bool isEnable = false;
  float time = 0;  // What is left of the count.
  BigNumber numberLast;
  BigNumber numberNow;
  BigNumber numberAdd;
  double curTime = 0;  // When the last step was made.
  bool isPlus = false;
  std::string utils;
};

}  // namespace seafront
