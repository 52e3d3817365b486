#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/base/ComponentBase.h"
#include "platform/widgets/Label.h"

namespace seafront::inline Guide {

class GuideView;

/// What all steps of the tutorial share: a typed conversation, taps on the background and moves of the map camera.
class BaseGuideStep : public ComponentBase {
 public:
  /// Starts the step.
  void Init(Node& background, GuideView& view, bool smile);

  /// The text of conversation `number`, with its colour tags.
  static std::string GetWords(int number);

 protected:
  using Action = std::function<void()>;

  static constexpr float kCloseUpScale = 1.7F;

  void Bind(Fields& fields) override;
  /// The step's own script.
  virtual void StartAnimation() = 0;

  /// Types the conversation. A tap completes it; once it is whole, taps go to `onTap`.
  void ShowWords(int number, Action onTap);
  void SetEmptyBGClick() const { backgroundGo->OnClick({}); }
  void HideBox() const { contentGo->SetActive(false); }
  /// Hides the box and ignores taps until the next conversation.
  void Hush() const;
  /// Hushes, and saves the step as passed.
  void Pass() const;
  void StartNextStep() const;

  /// Enlarges the city map for the opening shot, and returns its object.
  static Node& ShowMapCloseUp();
  Vec2 CameraPosition() const { return moveCamera->Position(); }
  void PlaceCamera(Vec2 place) const { moveCamera->SetPosition(place); }
  /// The camera's step that leads from `begin` to `finish` in `duration` / 0.01 steps.
  static Vec2 GetSpeed(Vec2 begin, Vec2 finish, float duration);
  /// Moves the camera by `step` at a time, until it has passed `target` on either axis.
  void RealStartCameraAnimation(Vec2 target, Vec2 step, Action done = {});

 private:
  void StartWordsAnimation(std::vector<std::string> keystrokes, Action done);
  void StopWordsAnimation() { typing.Stop(); }
  Routine TypeWords(std::vector<std::string> keystrokes, Action done);
  Routine MoveCamera(Vec2 distance, Vec2 step, Action done);

  Ref<Label> infoUILabel;
  Ref<Node> contentGo;
  Ref<Node> headIcon;
  Ref<Node> moveCamera;
  Ref<Node> backgroundGo;
  Ref<GuideView> guideView;
  Job typing;
};

}  // namespace seafront::inline Guide
