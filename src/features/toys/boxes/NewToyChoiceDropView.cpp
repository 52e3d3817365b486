/*
 * Plays the opening of a box as a chain of animation callbacks and taps. StartAnimation sorts the
 * toys and starts the drop, whose callback starts the shake for the first toy; the shake's
 * callback then lets a tap through, and PlayNext moves on to the next toy or, after the last, to
 * the end screen. Skipping goes straight to the end screen.
 */
#include "features/toys/boxes/NewToyChoiceDropView.h"

#include <algorithm>
#include <utility>

#include "platform/base/Format.h"
#include "platform/templates/Fields.h"

namespace seafront {

void NewToyChoiceDropView::Bind(Fields& fields) {
  fields.Required("_Animation", animation);
  fields.Required("_TweenAlpha", tweenAlpha);
  fields.Required("_NewToyChoiceResultCellView", card);
  fields.Required("_NewToyChoiceEndComponent", endScreen);
  fields.Required("_PageBgGo", pageBgGo);
  fields.Required("_ContentBgGo", contentBgGo);
  fields.Required("_ContentGo", contentGo);
  fields.Required("LeftCardsUILabel", leftCardsLabel);
  fields.Required("_SkipUILabel", skipLabel);
  fields.Required("_CloseUISprite", closeSprite);
  fields.Required("_OpenUISprite_1", openSprite1);
  fields.Required("_OpenUISprite_2", openSprite2);
  // The methods of this class don't call these two; they are registered by name, and the names
  // have to stay as the template knows them.
  fields.Method("PlayStartAnimationCallback", [this] { PlayStartAnimationCallback(); });
  fields.Method("PlayShakeAnimationCallback", [this] { PlayShakeAnimationCallback(); });
}

void NewToyChoiceDropView::StartAnimation(const ToyDrawCopy& draw, ChestBoxType type) {
  // Nothing is set up for an empty draw, since the shake reads the toy at index 0.
  if (draw.empty()) return;
  chestBoxType = type;
  for (const auto& [id, toy] : draw) {
    toys.push_back(toy);
    // Counts copies and not toys: with toys of 3 and 5 copies the total is 8, and the label reads
    // 5 while the first of them is on the card.
    totalCardsNums += toy.WaitUseNums;
  }
  std::ranges::stable_sort(toys, BaseToySaveModelIComparer{});
  pageBgGo->OnClick([this] { PlayNext(); });
  contentBgGo->OnClick([this] { PlayNext(); });
  skipLabel->Object().SetActive(false);
  skipLabel->Object().OnClick([this] { OnClickSkipUILabel(); });
  UpdateBoxUISprite();
  PlayStartAnimation();
}

void NewToyChoiceDropView::UpdateBoxUISprite() {
  const int type = static_cast<int>(chestBoxType);
  closeSprite->SetSpriteName(Format("box{0}_1", type));
  openSprite2->SetSpriteName(Format("box{0}_2_1", type));
  openSprite1->SetSpriteName(Format("box{0}_2_2", type));
}

void NewToyChoiceDropView::PlayStartAnimation() {
  animation->Play("NewToyViewDropAnimation");
  tweenAlpha->Restart();
}

void NewToyChoiceDropView::PlayStartAnimationCallback() {
  SetSkipActive();
  PlayShakeAnimation();
}

// With three toys, skipping is offered at 0 and 1 but not at 2, the last. Adding to current avoids
// size() - 1, which would wrap around for an empty list.
void NewToyChoiceDropView::SetSkipActive() { skipLabel->Object().SetActive(current + 1 < toys.size()); }

void NewToyChoiceDropView::PlayShakeAnimation() {
  const BaseToySaveModel& toy = toys.at(current);
  totalCardsNums -= toy.WaitUseNums;
  card->InitItem(toy);
  leftCardsLabel->SetText(Format("{0}", totalCardsNums));
  animation->Play("NewToyShakeAnimation");
  contentGo->SetActive(true);
}

void NewToyChoiceDropView::PlayShakeAnimationCallback() {
  isEnableClickNext = true;
  card->StartProgress();
  card->DropLastNum();
}

void NewToyChoiceDropView::PlayNext() {
  // Reads and clears the flag in one step, so a double tap advances by one toy and further taps do
  // nothing until the next shake has called back.
  if (!std::exchange(isEnableClickNext, false)) return;
  ++current;
  SetSkipActive();
  if (current < toys.size()) {
    PlayShakeAnimation();
  } else {
    endScreen->InitItem(toys, chestBoxType);
  }
}

void NewToyChoiceDropView::OnClickSkipUILabel() {
  animation->Stop();
  card->StopAllRoutines();
  // With the flag cleared, a later tap on the background can't reach PlayNext's body and start the
  // end screen again; current past the end also hides the skip label.
  isEnableClickNext = false;
  current = toys.size();
  SetSkipActive();
  endScreen->InitItem(toys, chestBoxType);
}

}  // namespace seafront
