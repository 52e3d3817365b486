#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// One day's card in the check-in window.
class DailyCheckItem final : public Component {
 public:
  const Ref<seafront::Sprite>& Sprite() const { return sprite; }
  const Ref<Label>& DayX() const { return dayX; }
  const Ref<Label>& Value() const { return value; }

  bool IsClaimed() const { return mask->ActiveSelf(); }
  void SetIsClaimed(bool isClaimed) { mask->SetActive(isClaimed); }
  bool IsToday() const { return label2->ActiveSelf(); }
  void SetIsToday(bool isToday);

 private:
  void Bind(Fields& fields) override;

  Ref<Node> mask;
  Ref<seafront::Sprite> sprite;
  Ref<Node> label1;  // The look of any other day.
  Ref<Node> label2;  // Today's look.
  Ref<Label> dayX;
  Ref<Label> value;
};

}  // namespace seafront
