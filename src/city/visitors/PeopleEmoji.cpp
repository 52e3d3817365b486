/*
 * Shows either a face that switches between two pictures or a row of dots that appear one by one.
 * The fixed update times the face and the `ShowDots` routine times the dots; both end in `Hide`,
 * which clears the timers for the next showing.
 */
#include "city/visitors/PeopleEmoji.h"

#include "platform/base/Time.h"

namespace seafront {
namespace {

constexpr float kEmojiInterval = 0.5F;
constexpr float kFaceTime = 3;
constexpr float kDotsLinger = 1.5F;

// Ellipsis would get the anger prefix, but `ShowEmoji` returns before asking for it.
const char* FacePrefix(EmojiType type) {
  if (type == EmojiType::Smile) return "emoji_smile_";
  return type == EmojiType::Happy ? "emoji_happy_" : "emoji_anger_";
}

}  // namespace

void PeopleEmoji::Bind(Fields& fields) {
  fields.Required("_NorEmojiSprite", norEmojiSprite);
  fields.Required("_EllipsisEmojiGo", ellipsisEmojiGo);
  fields.Required("_EllipsisEmojiSprites", ellipsisEmojiSprites);
  fields.Required("_EmojiTa", emojiTa);
  fields.Required("_EmojiTs", emojiTs);
  fields.Required("_EmojiTr", emojiTr);
}

void PeopleEmoji::ShowEmoji(EmojiType type) {
  Object().SetActive(true);
  isNorEmoji = type != EmojiType::Ellipsis;
  norEmojiSprite->Object().SetActive(isNorEmoji);
  ellipsisEmojiGo->SetActive(!isNorEmoji);
  if (!isNorEmoji) {
    StartRoutine(ShowDots());
    return;
  }
  emojiPrefix = FacePrefix(type);
  ShowFace();
  emojiTa->Restart();
  emojiTs->Restart();
  emojiTr->Restart();
}

void PeopleEmoji::Hide() {
  tempTime = totalShowTime = 0;
  Object().SetActive(false);
}

Routine PeopleEmoji::ShowDots() {
  for (const Ref<Node>& dot : ellipsisEmojiSprites) dot->SetActive(false);
  for (const Ref<Node>& dot : ellipsisEmojiSprites) {
    dot->SetActive(true);
    co_await Seconds(kEmojiInterval);
  }
  // Three dots, for example, would take 3 x 0.5 + 1.5 = 3 seconds in all.
  co_await Seconds(kDotsLinger);
  Hide();
}

void PeopleEmoji::ShowFace() { norEmojiSprite->SetSpriteName(emojiPrefix + std::to_string(effectIndex)); }

void PeopleEmoji::OnComponentFixedUpdate() {
  if (!isNorEmoji) return;
  tempTime += Time::kFixedStep;
  totalShowTime += Time::kFixedStep;
  if (totalShowTime >= kFaceTime) return Hide();
  if (tempTime < kEmojiInterval) return;
  tempTime = 0;
  // Flips between 1 and 2, the number at the end of the sprite's name, about every half second.
  effectIndex = effectIndex == 1 ? 2 : 1;
  ShowFace();
}

}  // namespace seafront
