/*
 * Plays the opening and closing tweens of a window and tells callers when a close is over. Bind
 * fills the two step lists from the template, PlayWindowAnim starts a tween for each usable step,
 * and a tween is removed at its end. A close counts started tweens against ended ones; FinishClose
 * runs the stored callbacks when the counts meet or when closeDeadline expires, whichever comes
 * first.
 */
#include "ui/windows/WindowAnimation.h"

#include "platform/animation/Tween.h"
#include "platform/base/Error.h"
#include "ui/resources/CurveTables.h"

namespace seafront::inline View::inline UIFrameWork {
namespace {

constexpr float kHouseOpenDuration = 0.3F;
/// How long a close waits beyond the end of its last tween.
constexpr float kCloseGrace = 0.25F;

WindowAnimModel ReadAnimModel(Fields& fields) {
  WindowAnimModel model;
  fields.Required("tweenObj", model.tweenObj);
  fields.Required("animType", model.animType);
  fields.Optional("startDelay", model.startDelay);
  fields.Optional("duration", model.duration);
  fields.Optional("curve", model.curve);
  fields.Optional("alphaFrom", model.alphaFrom);
  fields.Optional("alphaTo", model.alphaTo);
  fields.Optional("scaleFrom", model.scaleFrom);
  fields.Optional("scaleTo", model.scaleTo);
  fields.Optional("rotateFrom", model.rotateFrom);
  fields.Optional("rotateTo", model.rotateTo);
  fields.Optional("positionFrom", model.positionFrom);
  fields.Optional("positionTo", model.positionTo);
  return model;
}

template <class Kind>
Tween& AddTween(Node& target, decltype(Kind::from) from, decltype(Kind::to) to) {
  auto& tween = target.Add<Kind>();
  tween.from = from;
  tween.to = to;
  return tween;
}

Tween& AddTweenOf(const WindowAnimModel& model) {
  Node& target = *model.tweenObj;
  switch (model.animType) {
    case TweenType::Scale: return AddTween<TweenScale>(target, model.scaleFrom, model.scaleTo);
    case TweenType::Rotate: return AddTween<TweenRotation>(target, model.rotateFrom, model.rotateTo);
    case TweenType::Position: return AddTween<TweenPosition>(target, model.positionFrom, model.positionTo);
    case TweenType::Alpha: break;
  }
  // Alpha leaves the switch and ends up here, which also gives the function a return on every
  // path.
  return AddTween<TweenAlpha>(target, model.alphaFrom, model.alphaTo);
}

}  // namespace

void WindowAnimation::PlayWindowAnim(const std::vector<WindowAnimModel>& models, bool isOpen) {
  isOpenAnim = isOpen;
  closeDeadline.Stop();
  // Both counts restart with each close, or the tweens of an earlier one would be added in.
  if (!isOpen) closeFinishNum = totalFinishAnimNum = 0;
  float length = 0;
  for (int index = 0; index < std::ssize(models); ++index) {
    const WindowAnimModel& model = models[index];
    if (!model.tweenObj || (!isOpen && !model.tweenObj->ActiveInHierarchy())) continue;
    if (!isOpen) ++totalFinishAnimNum;
    // The latest end sets the deadline: steps of 0 + 0.3 and 0.2 + 0.3 seconds give 0.5, and with
    // kCloseGrace the close is forced after 0.75.
    length = std::max(length, model.startDelay + model.duration);
    // The key is the step's place in models, counting skipped steps too.
    const auto callback = openAnimCallbacks.find(index);
    PlayModel(model, isOpen && callback != openAnimCallbacks.end() ? callback->second : Action());
  }
  if (isOpen) return;
  // A tween whose object is switched off on the way never ends, and the window's blocker would stay for good.
  closeDeadline = Delay(length + kCloseGrace, [this] { FinishClose(); });
  // With no step started both counts are 0, and the close finishes at once.
  FinishCloseWhenDone();
}

void WindowAnimation::PlayCloseWindowAnim(Action callback) {
  // Stored before playing, because a close with no usable step runs the callbacks inside
  // PlayWindowAnim.
  CloseAnimFinishCallBack(std::move(callback));
  PlayWindowAnim(closeWindowModels, false);
}

void WindowAnimation::SetAnimaCallBakcByIndex(int index, Action callback) {
  if (!openAnimCallbacks.emplace(index, std::move(callback)).second)
    Raise("open step {} has a callback already", index);
}

void WindowAnimation::Init() {
  const auto named = [](std::string_view name) { return TweenCurveUtil::Instance().GetAnimCurveByName(name).value(); };
  for (WindowAnimModel& model : openWindowModels) {
    model.duration = kHouseOpenDuration;
    // Rotate and Position steps get the house duration alone and keep their own curve and end
    // values; start values and delays are kept for all.
    if (model.animType == TweenType::Scale) {
      model.curve = named(TweenCurveType::Bomb);
      model.scaleTo = {1, 1};
    } else if (model.animType == TweenType::Alpha) {
      model.curve = named(TweenCurveType::Line);
      model.alphaTo = 1;
    }
  }
}

void WindowAnimation::Bind(Fields& fields) {
  fields.Each("Open", [this](Fields& step) { openWindowModels.push_back(ReadAnimModel(step)); });
  fields.Each("Close", [this](Fields& step) { closeWindowModels.push_back(ReadAnimModel(step)); });
}

void WindowAnimation::PlayModel(const WindowAnimModel& model, Action openCallback) {
  Tween& tween = AddTweenOf(model);
  tween.duration = model.duration;
  tween.delay = model.startDelay;
  tween.curve = model.curve;
  tween.SetOnFinished([self = Ref<WindowAnimation>(this), &tween, openCallback = std::move(openCallback)] {
    // Every play adds new tween components, so each is taken off here, or they would pile up on
    // the node.
    tween.Remove();
    if (!self->isOpenAnim) {
      ++self->closeFinishNum;
      self->FinishCloseWhenDone();
    }
    if (openCallback) openCallback();
  });
  tween.Restart();
}

void WindowAnimation::FinishCloseWhenDone() {
  if (closeFinishNum == totalFinishAnimNum) FinishClose();
}

void WindowAnimation::FinishClose() {
  closeDeadline.Stop();
  // The list is emptied before the calls, so a callback runs once even if it leads back here.
  for (const Action& callback : std::exchange(closeAnimFinish, {})) callback();
}

}  // namespace seafront::inline View::inline UIFrameWork
