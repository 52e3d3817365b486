#pragma once

#include "core/base/ComponentBase.h"
#include "features/toys/BaseToySaveModel.h"
#include "features/toys/looks/ToyLevelBar.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ParticleSystem.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The card that comes out of a box. It replays, copy by copy, what the box has already added to the collection.
class NewToyChoiceResultCellView final : public ComponentBase {
 public:
  /// `toy` is a record as it stood before the commit.
  void InitItem(const BaseToySaveModel& toy);
  /// Counts the copies that are left into the bar.
  void StartProgress();
  /// Drops in the number of copies won.
  void DropLastNum();

 private:
  void Bind(Fields& fields) override;
  void RefrashContent();
  Routine StartLevelUp();
  /// Adds one copy and returns whether the level changed.
  bool StartCalculate();

  Ref<Sprite> bgSprite;
  Ref<Sprite> iconSprite;
  Ref<Label> levelLabel;
  Ref<Label> addNumberLabel;
  Ref<Label> toyNameLabel;
  Ref<Node> toyRedDot;
  Ref<Node> lastNumbers;
  Ref<TweenPosition> tweenPosition;
  Ref<ParticleSystem> levelUpParticle;
  ToyLevelBar bar;
  BaseToySaveModel baseToySaveModel;
  int rewardCount = 0;
};

}  // namespace seafront
