#pragma once

#include <vector>

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/windows/WindowBase.h"

namespace seafront {

/// The daily gift: gold bricks and a rare card box, once per UTC day.
class SubscriptionView final : public WindowBase {
  void Bind(Fields& fields) override;
  void OnShowWindow(const WindowContext& context) override;
  void UpdateView();
  void Claim();

  Ref<Node> closeBtn;
  Ref<Sprite> claimBtn;
  std::vector<Ref<Node>> spareBtns;
  Ref<Label> goldLabel;
  std::vector<Ref<Node>> claimedMarks;
};

}  // namespace seafront
