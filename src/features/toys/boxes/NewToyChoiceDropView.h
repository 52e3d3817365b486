#pragma once

#include <vector>

#include "core/base/ComponentBase.h"
#include "features/toys/BaseToySaveModel.h"
#include "features/toys/ToyTypes.h"
#include "features/toys/boxes/NewToyChoiceEndComponent.h"
#include "features/toys/boxes/NewToyChoiceResultCellView.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The opening of a card box: it drops and bursts open, and its toys come out one at a time, the rarest last.
class NewToyChoiceDropView final : public ComponentBase {
 public:
  void StartAnimation(const ToyDrawCopy& draw, ChestBoxType type);

 private:
  void Bind(Fields& fields) override;
  void UpdateBoxUISprite();
  void PlayStartAnimation();
  void PlayStartAnimationCallback();
  void SetSkipActive();
  void PlayShakeAnimation();
  void PlayShakeAnimationCallback();
  void PlayNext();
  void OnClickSkipUILabel();

  Ref<Animation> animation;
  Ref<TweenAlpha> tweenAlpha;
  Ref<NewToyChoiceResultCellView> card;
  Ref<NewToyChoiceEndComponent> endScreen;
  Ref<Node> pageBgGo;
  Ref<Node> contentBgGo;
  Ref<Node> contentGo;
  Ref<Label> leftCardsLabel;
  Ref<Label> skipLabel;
  Ref<Sprite> closeSprite;
  Ref<Sprite> openSprite1;
  Ref<Sprite> openSprite2;
  std::vector<BaseToySaveModel> toys;
  size_t current = 0;  // The toy on the card; past the last once the end screen shows.
  ChestBoxType chestBoxType{};
  int totalCardsNums = 0;  // Copies still in the box.
  bool isEnableClickNext = false;
};

}  // namespace seafront
