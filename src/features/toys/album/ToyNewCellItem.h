/*
 * Declares an album card that UpdateItem paints whole, while its selection and its new mark can
 * each be changed alone.
 */
#pragma once

#include "core/base/ComponentBase.h"
#include "features/toys/BaseToySaveModel.h"
#include "features/toys/looks/ToyLevelBar.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// One card of the album.
class ToyNewCellItem final : public ComponentBase {
 public:
  void UpdateItem(const BaseToySaveModel& toy, int index, int selectedIndex);
  void UpdateNewTagShow(const BaseToySaveModel& toy);
  // Touches nothing but the sprite: the caller keeps the chosen index and has to turn off the card
  // chosen before.
  void SetSelected(bool selected) { selectSprite->SetEnabled(selected); }

 private:
  void Bind(Fields& fields) override;

  Ref<Node> enableGo;
  Ref<Node> disableGo;
  Ref<Node> toyRedDot;
  Ref<Node> lockIconGo;
  Ref<Sprite> selectSprite;
  Ref<Sprite> bgSprite;
  Ref<Sprite> iconSprite;
  Ref<Label> levelLabel;
  Ref<Label> lockBottomInfoLabel;
  Ref<Label> toyNameLabel;
  ToyLevelBar bar;
};

}  // namespace seafront
