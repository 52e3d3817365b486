#pragma once

#include <vector>

#include "core/base/ComponentBase.h"
#include "features/toys/BaseToySaveModel.h"
#include "features/toys/ToyTypes.h"
#include "features/toys/boxes/NewToyChoiceEndItemComponent.h"
#include "features/toys/boxes/PopIn.h"
#include "platform/controls/Grid.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// A box's end screen: all that it brought, rarest first, and then the way out or to the next box in stock.
class NewToyChoiceEndComponent final : public ComponentBase {
 public:
  void InitItem(std::vector<BaseToySaveModel> toys, ChestBoxType type);

 private:
  void Bind(Fields& fields) override;
  void ItemAnimationCallBack();
  static void CloseBtnOnClick();
  void NextBtnOnClick();

  std::vector<Ref<NewToyChoiceEndItemComponent>> tiles;
  Ref<Grid> grid;
  Ref<Node> animationGo;
  Ref<Node> contentGo;
  Ref<Node> endGo;
  Ref<Node> okGo;
  Ref<Node> nextGo;
  Ref<Node> singleGo;
  Ref<Sprite> boxIconSprite;
  PopIn okPopIn;
  PopIn nextPopIn;
  PopIn singlePopIn;
  ChestBoxType chestBoxType{};
  size_t tilesToCome = 0;
};

}  // namespace seafront
