#pragma once

#include <functional>

#include "city/buildings/UpgradeType.h"
#include "platform/scene/Node.h"

namespace seafront {

class Fields;
class Label;
class Sprite;

/// The pair of buttons with which a window chooses between buying one level a tap and as many as the cash covers.
class BuyModeSwitch {
 public:
  /// Takes its fields from those of the window.
  void Bind(Fields& fields);
  void OnChoose(const std::function<void(UpgradeType)>& choose) const;
  void Show(UpgradeType mode) const;

 private:
  Ref<Node> upgardeOneBtn;
  Ref<Node> upgardeMaxBtn;
  Ref<Sprite> selectOneSperite;
  Ref<Sprite> selectMaxSperite;
};

/// The caption of a button that buys `count` levels.
void ShowUpgradeCaption(const Ref<Label>& caption, int count);

}  // namespace seafront
