#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/animation/Curve.h"
#include "platform/scene/Component.h"

namespace seafront::inline View::inline UIFrameWork {

enum class TweenType { Alpha = 0, Scale = 1, Rotate = 2, Position = 3 };

/// One tween of a window's opening or closing.
struct WindowAnimModel {
  Ref<Node> tweenObj;
  TweenType animType = TweenType::Alpha;
  float startDelay = 0;
  float duration = 0;
  Curve curve;
  float alphaFrom = 0;
  float alphaTo = 1;
  Vec2 scaleFrom{0, 0};
  Vec2 scaleTo{1, 1};
  float rotateFrom = 0;
  float rotateTo = 0;
  Vec2 positionFrom{};
  Vec2 positionTo{};
};

/// Plays a window's `<Open>` and `<Close>` steps.
class WindowAnimation final : public Component {
 public:
  using Action = std::function<void()>;

  void PlayWindowAnim(const std::vector<WindowAnimModel>& models, bool isOpen);
  void PlayOpenWindowAnim() { PlayWindowAnim(openWindowModels, true); }
  /// `callback` runs when the last close tween has ended, or at once when there is none to wait for.
  void PlayCloseWindowAnim(Action callback);
  void CloseAnimFinishCallBack(Action callback) { closeAnimFinish.push_back(std::move(callback)); }
  void SetCloseAnimFinishCallBack(Action callback) { closeAnimFinish = {std::move(callback)}; }
  /// Runs when the open tween of that index ends. Raises when the index has a callback already.
  void SetAnimaCallBakcByIndex(int index, Action callback);
  /// Gives the open steps the house timing and curves.
  void Init();

 private:
  void Bind(Fields& fields) override;
  void PlayModel(const WindowAnimModel& model, Action openCallback);
  void FinishCloseWhenDone();
  void FinishClose();

  std::vector<WindowAnimModel> openWindowModels;
  std::vector<WindowAnimModel> closeWindowModels;
  std::map<int, Action> openAnimCallbacks;
  std::vector<Action> closeAnimFinish;
  bool isOpenAnim = false;
  int closeFinishNum = 0;
  int totalFinishAnimNum = 0;
  Job closeDeadline;
};

}  // namespace seafront::inline View::inline UIFrameWork
