#pragma once

#include <functional>

#include "core/base/ComponentBase.h"

namespace seafront {

/// Repeats a button's action while it is held, ever faster. The pace that it has reached carries over to the next hold.
/// The action tells whether it bought something; only then does the purchase sound play.
class LongProssHelp final : public ComponentBase {
 public:
  static constexpr float TIME_LIMIT = 0.6F;
  static constexpr float SPEED_LIMIT = 0.04F;
  static constexpr float SPEED_ADD = 0.02F;

  void SetCallBack(std::function<bool()> action);
  bool IsPrssing() const { return isPrssing; }
  void SetIsPrssing(bool value) { isPrssing = value; }

 private:
  void Bind(Fields& fields) override;
  void OnComponentInit() override;
  void OnComponentUpdate() override;

  float longPressTime = 0;
  float eventInterval = 0.5F;
  float tempTime = 0;
  bool isPrssing = false;
  std::function<bool()> callBack;
};

}  // namespace seafront
