/*
 * Fills one tile of the end screen and pops it in later. InitItem writes the content, hides the
 * tile and starts the delay, after which PlayAnimation shows it and runs the tweens.
 */
#include "features/toys/boxes/NewToyChoiceEndItemComponent.h"

#include "core/base/InstanceManager.h"
#include "features/toys/ToyManager.h"
#include "features/toys/ToyTypes.h"
#include "platform/base/Format.h"
#include "platform/templates/Fields.h"

namespace seafront {

void NewToyChoiceEndItemComponent::Bind(Fields& fields) {
  fields.Required("_BGUISprite", bgSprite);
  fields.Required("_IconUISprite", iconSprite);
  fields.Required("_LastNumberUILabel", lastNumberLabel);
  fields.Required("_ToyRedDot", toyRedDot);
  popIn.Bind(fields, "_TweenScale", "_TweenAlpha");
}

void NewToyChoiceEndItemComponent::InitItem(const BaseToySaveModel& toy, std::function<void()> action, float delay) {
  bgSprite->SetSpriteName(Format("box_bg_{0}", toy.Row().ToyRarityType));
  iconSprite->SetSpriteName(toy.Row().Toy_resource);
  iconSprite->MakePixelPerfect();
  toyRedDot->SetActive(InstanceManager::ToyManager().IsShowToyRedNode(toy.ToyId));
  lastNumberLabel->SetText(Format("+{0}", toy.ShowWaitUseNums));
  // The action hangs on the scale tween alone and not on the alpha tween too, because the end
  // screen counts one call per tile.
  popIn.scale->SetOnFinished(std::move(action));
  Object().SetActive(false);
  Delay(delay, [this] { PlayAnimation(); });
}

void NewToyChoiceEndItemComponent::PlayAnimation() {
  Object().SetActive(true);
  popIn.Play();
}

}  // namespace seafront
