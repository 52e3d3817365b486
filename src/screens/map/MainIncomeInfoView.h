#pragma once

#include <cstdint>

#include "platform/widgets/Label.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// The pop-up under the cash counter: what the buildings, the toll station and the hotel earn in a minute.
class MainIncomeInfoView final : public WindowBase {
 private:
  static constexpr int FIX_UPDATE_TIME = 5;

  void Bind(Fields& fields) override;
  void OnCreatWindow() override;
  void OnWindowUpdate() override;

  void ShowParkingIncome();

  Ref<Label> buildingIncomeLabel;
  Ref<Label> tollIncomeLabel;
  Ref<Label> parkingIncomeLabel;
  std::int64_t lastShowTime = 0;
};

}  // namespace seafront
