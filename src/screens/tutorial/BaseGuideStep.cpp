/*
 * Gives the tutorial steps their shared tools: a text box that types itself, taps on the window's
 * background, and a camera that glides in small steps. Init prepares a step and runs its script,
 * which can show words, hush or pass. StartNextStep returns to GuideView, which picks the step by
 * the guide index, so a forced step has to call Pass first or it starts again.
 */
#include "screens/tutorial/BaseGuideStep.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/base/InstanceManager.h"
#include "platform/animation/Tween.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Scene.h"
#include "platform/templates/Fields.h"
#include "screens/tutorial/Conversation.h"
#include "screens/tutorial/GuideManager.h"
#include "screens/tutorial/GuideView.h"
#include "screens/tutorial/map/GuideResturanComponent.h"

namespace seafront::inline Guide {
namespace {

constexpr float kKeystrokeSeconds = 0.03F;
constexpr float kCameraStepSeconds = 0.01F;

}  // namespace

void BaseGuideStep::Bind(Fields& fields) {
  fields.Required("_InfoUILabel", infoUILabel);
  fields.Required("_ContentGo", contentGo);
}

void BaseGuideStep::Init(Node& background, GuideView& view, bool smile) {
  infoUILabel->SetTint(Color{});
  backgroundGo = background;
  guideView = view;
  headIcon = contentGo->At("Icon");
  headIcon->At("Smile").SetActive(smile);
  Scene::At("GuideResturanContent").Get<GuideResturanComponent>().HiddenGuideIcon();
  moveCamera = Scene::At("MainCamera");
  // Comes last, because the script may use the background, the view, the icon and the camera at
  // once.
  StartAnimation();
}

std::string BaseGuideStep::GetWords(int number) {
  std::string words = Localization::Get("Assets/Resources/Window/guide_conversations_" + std::to_string(number));
  // The stored texts write a comma as '#', so "Well# hello" shows as "Well, hello". A real '#'
  // therefore cannot be shown.
  std::ranges::replace(words, '#', ',');
  return words;
}

void BaseGuideStep::ShowWords(int number, Action onTap) {
  const std::string words = GetWords(number);
  contentGo->SetActive(true);
  headIcon->Get<TweenPosition>().PlayForward();
  backgroundGo->SetActive(true);

  // Serves both a tap during the typing and the typing's own end. From then on taps go to onTap,
  // so an impatient player taps once to complete the text and once more to go on. The words are
  // captured by value because the closure outlives this call.
  const auto showWhole = [this, words, onTap = std::move(onTap)] {
    infoUILabel->SetText(words);
    // After a tap, a routine left running would overwrite the whole text with its next keystroke.
    StopWordsAnimation();
    backgroundGo->OnClick(onTap);
  };
  backgroundGo->OnClick(showWhole);
  StartWordsAnimation(Conversation::FilterString(words).Keystrokes(), showWhole);
}

void BaseGuideStep::StartWordsAnimation(std::vector<std::string> keystrokes, Action done) {
  // Only one routine may write the label at a time, so a start during typing is ignored.
  if (!typing.IsRunning()) typing = StartRoutine(TypeWords(std::move(keystrokes), std::move(done)));
}

Routine BaseGuideStep::TypeWords(std::vector<std::string> keystrokes, Action done) {
  for (std::string& text : keystrokes) {
    infoUILabel->SetText(std::move(text));
    co_await Seconds(kKeystrokeSeconds);
  }
  done();
}

void BaseGuideStep::Hush() const {
  SetEmptyBGClick();
  HideBox();
}

void BaseGuideStep::Pass() const {
  Hush();
  InstanceManager::GuideManager().PassStep();
}

void BaseGuideStep::StartNextStep() const { guideView->StartGuide(); }

Node& BaseGuideStep::ShowMapCloseUp() {
  Node& map = Scene::At("MainMapView(Clone)");
  map.SetScale(Vec2(kCloseUpScale));
  return map;
}

Vec2 BaseGuideStep::GetSpeed(Vec2 begin, Vec2 finish, float duration) {
  // A way of 100 units in 0.5 seconds gives 0.5 / 0.01 = 50 steps of 2 units each.
  return (finish - begin) / (duration / kCameraStepSeconds);
}

void BaseGuideStep::RealStartCameraAnimation(Vec2 target, Vec2 step, Action done) {
  StartRoutine(MoveCamera(target - CameraPosition(), step, std::move(done)));
}

Routine BaseGuideStep::MoveCamera(Vec2 distance, Vec2 step, Action done) {
  const auto isOnTheWay = [distance](Vec2 moved) {
    return std::abs(moved.x) <= std::abs(distance.x) && std::abs(moved.y) <= std::abs(distance.y);
  };
  // The test allows equality and runs before each move, so the camera ends one step beyond: a
  // distance of 10 in steps of 2 takes six moves and ends at 12. A zero step is ruled out first,
  // since it would never end the loop.
  for (Vec2 moved{}; step != Vec2{} && isOnTheWay(moved); moved += step) {
    co_await Seconds(kCameraStepSeconds);
    PlaceCamera(CameraPosition() + step);
  }
  // The default action is empty, and calling an empty std::function throws.
  if (done) done();
}

}  // namespace seafront::inline Guide
