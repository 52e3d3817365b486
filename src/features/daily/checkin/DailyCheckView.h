#pragma once

#include <optional>
#include <vector>

#include "core/numbers/BigNumber.h"
#include "features/daily/checkin/DailyCheckItem.h"
#include "platform/animation/Tween.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// The seven-day check-in: today's reward, and the make-up of days that were missed. It leads on to the daily gift.
class DailyCheckView final : public WindowBase {
  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;
  void UpdateView();
  void ShowDay(int day, bool isClaimed);
  void Claim(int day);
  void SendReward(int day) const;
  void CloseView();

  Ref<Label> videoClaimHint;
  Ref<Label> videoClaimLabel;
  Ref<Sprite> videoClaimBtn1;  // Makes up for the first missed day.
  Ref<Node> closeBtn;
  Ref<Sprite> normalClaimBtn1;
  Ref<TweenRotation> centerHalo;
  std::vector<Ref<DailyCheckItem>> checkItems;

  BigNumber secondRev;
  std::optional<int> firstMissedDay;
  int today = 0;
};

}  // namespace seafront
