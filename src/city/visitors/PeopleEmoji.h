#pragma once

#include <string>
#include <vector>

#include "city/visitors/PeopleModel.h"
#include "core/base/ComponentBase.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// The bubble in which a visitor shows its mood for a few seconds on turning home.
/// Template: `_NorEmojiSprite`, `_EllipsisEmojiGo`, `_EllipsisEmojiSprites`, `_EmojiTa`, `_EmojiTs`, `_EmojiTr`.
class PeopleEmoji final : public ComponentBase {
 public:
  void ShowEmoji(EmojiType type);
  void Hide();

 private:
  void Bind(Fields& fields) override;
  void OnComponentFixedUpdate() override;

  Routine ShowDots();
  void ShowFace();

  Ref<Sprite> norEmojiSprite;
  Ref<Node> ellipsisEmojiGo;
  std::vector<Ref<Node>> ellipsisEmojiSprites;
  Ref<TweenAlpha> emojiTa;
  Ref<TweenScale> emojiTs;
  Ref<TweenRotation> emojiTr;
  std::string emojiPrefix;
  int effectIndex = 1;
  bool isNorEmoji = false;
  float tempTime = 0;
  float totalShowTime = 0;
};

}  // namespace seafront
