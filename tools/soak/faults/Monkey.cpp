/*
 * Drives the game with random input and brings it back to the main screen. A touch picks a target,
 * makes one gesture chosen by weight, pauses and then books its cost in touchesSpent, which steers
 * later picks towards what has had fewer touches. The random choices here come from the shared
 * Dice, so adding, dropping or reordering a draw changes the rest of a seed's run. The note of a
 * touch is written before its gesture, so that an error raised on the way is reported with the
 * right one.
 */
#include "soak/faults/Monkey.h"

#include <fmt/format.h>

#include "platform/base/EnumNames.h"
#include "platform/base/Error.h"
#include "platform/base/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "ui/windows/GameUIUtils.h"
#include "ui/windows/UICenterMasterManager.h"

namespace seafront {
namespace {

// With 300 ms waited after each step, the search goes on for at least 90 s.
constexpr int kMostStepsBack = 300;
constexpr int kTargetsCompared = 3;

/// The newest window that is more than a passing notice.
WindowID FrontWindow() {
  for (const WindowID id : UIManagerBase::CurrentLinkedListWindowID()) {
    if (id != WindowID::ToastView) return id;
  }
  return WindowID::Invaild;
}

// Screen points have their origin in the middle, as in AnyPoint: on a screen 1000 wide, x runs
// from -500 to 500.
std::optional<Vec2> MiddleOnScreen(const Collider& collider) {
  const Camera* camera = Camera::Of(collider.Object());
  if (camera == nullptr || !collider.IsLive()) return std::nullopt;
  const Vec2 point = camera->WorldToScreen(collider.Object().ToWorld(collider.Area().Centre()));
  return Rect::Around({}, Screen::Size()).Contains(point) ? std::optional(point) : std::nullopt;
}

std::vector<Collider*> CollidersOnScreen(WindowID id) {
  if (!GameUIUtils::HasShowWindow(id)) return {};
  UIWindowBase* window = UICenterMasterManager::Instance().GetGameWindow(id);
  auto colliders = window != nullptr ? window->Object().AllInChildren<Collider>() : std::vector<Collider*>();
  // ChooseTarget dereferences the middle of whatever is left here without asking again, so no
  // frame may pass between the two.
  std::erase_if(colliders, [](const Collider* collider) { return !MiddleOnScreen(*collider); });
  return colliders;
}

std::string OpenWindows() {
  std::vector<std::string_view> names;
  for (const WindowID id : UIManagerBase::CurrentLinkedListWindowID()) names.push_back(NameOf(id));
  return fmt::format("{}", fmt::join(names, " over "));
}

}  // namespace

void Monkey::Touch() {
  const auto [point, path] = ChooseTarget();
  const auto note = [&, path = path](std::string_view gesture) { lastTouch = fmt::format("{} {}", gesture, path); };
  // The upper bound is exclusive. Of 100 rolls, 78 are taps, 5 double taps, 3 holds, 11 drags, 2
  // turns of the wheel and 1 a pinch.
  const int roll = dice.Range(0, 100);
  if (roll < 78) {
    note("tap on");
    Press(point, 0);
  } else if (roll < 83) {
    note("two taps in one frame on something else and");
    // This choice is counted in touchesSpent too, but a window that opens is credited to the first
    // target's path.
    const Vec2 other = ChooseTarget().point;
    Input::Current().FingerDown(0, other);
    Input::Current().FingerUp(0, other);
    Press(point, 0);
  } else if (roll < 86) {
    note("hold on");
    Press(point, dice.Range(2, 70));
  } else if (roll < 97) {
    note("drag from");
    game.DragAt(point, AnyPoint() * 0.6F, dice.Range(1, 5) * 16ms);
  } else if (roll < 99) {
    note("wheel over");
    game.Wheel(dice.Range(-4.0F, 4.0F), point);
  } else {
    note("pinch around");
    game.Pinch(dice.Range(-600.0F, 600.0F), point, 50ms);
  }
  Pause();
  ChargeOpeners(path);
}

// Without this, the windows that take many touches to get through would crowd out the rest.
void Monkey::ChargeOpeners(const std::string& touched) {
  std::erase_if(openers, [](const auto& opener) { return !GameUIUtils::HasShowWindow(opener.first); });
  for (const WindowID id : UIManagerBase::CurrentLinkedListWindowID()) {
    // The first path noted for a window stays its opener until the window closes. A tap on A that
    // opens a window thus costs A one in ChooseTarget and one here, and one more for each later
    // touch while that window is open.
    ++touchesSpent[openers.try_emplace(id, touched).first->second];
  }
}

Monkey::Target Monkey::ChooseTarget() {
  WindowID window = FrontWindow();
  // On the main view 6 picks in 10 stay there and 4 go to the map. Over another window, 1 in 25
  // goes to one of these two.
  if (window == WindowID::MainView ? dice.OneIn(2) : dice.OneIn(25)) {
    window = dice.OneIn(5) ? WindowID::MainView : WindowID::MainMapView;
  }
  const auto colliders = CollidersOnScreen(window);
  if (colliders.empty() || dice.OneIn(20)) return {AnyPoint(), "no object in particular"};

  std::optional<Target> best;
  // The same collider may be drawn twice, and a tie keeps the earlier one. Much-touched objects
  // become rarer but are never ruled out.
  for (int i = 0; i < kTargetsCompared; ++i) {
    const Collider& collider = *dice.Pick(colliders);
    Target target{*MiddleOnScreen(collider), collider.Object().Path()};
    if (!best || touchesSpent[target.path] < touchesSpent[best->path]) best = std::move(target);
  }
  ++touchesSpent[best->path];
  return *best;
}

Vec2 Monkey::AnyPoint() { return Screen::Size() * Vec2{dice.Range(-0.5F, 0.5F), dice.Range(-0.5F, 0.5F)}; }

void Monkey::Press(Vec2 point, int frames) {
  Input::Current().FingerDown(0, point);
  game.Step(frames);
  Input::Current().FingerUp(0, point);
  game.Step();
}

// Most touches land in the middle of the animation that the one before began.
void Monkey::Pause() {
  // Two touches in three get no pause. The others get 1 to 11 frames, or now and then up to 119.
  if (dice.OneIn(3)) game.Step(dice.Range(1, dice.OneIn(25) ? 120 : 12));
}

void Monkey::ReturnToMainScreen() {
  for (int step = 0; step < kMostStepsBack; ++step) {
    if (FrontWindow() != WindowID::MainView) {
      TryToLeave();
    } else if (MainScreenAnswers() && MapMoves()) {
      return;
    }
    game.Wait(300ms);
  }
  Raise("no way back to a main screen that answers, in {}", OpenWindows());
}

bool Monkey::MainScreenAnswers() {
  constexpr std::string_view kButton = "MainView/ManagerBtn";
  constexpr std::string_view kClose = "ManagerView/Close";
  lastTouch = "trying the main screen";
  if (!Driver::CanTap(kButton)) return false;
  game.Tap(kButton);
  game.Wait(400ms);
  // A manager window left open here is then the front window, and the next step back tries to
  // leave it.
  if (!GameUIUtils::HasShowWindow(WindowID::ManagerView) || !Driver::CanTap(kClose)) return false;
  game.Tap(kClose);
  game.Wait(400ms);
  return !GameUIUtils::HasShowWindow(WindowID::ManagerView);
}

bool Monkey::MapMoves() {
  const Node& camera = Scene::At("MainCamera");
  const Vec2 before = camera.Position();
  // At most 15% of the screen each way. If the map stays put, the caller comes back and drags in
  // another random direction.
  game.DragAt({}, AnyPoint() * 0.3F, 100ms);
  game.Wait(100ms);
  return camera.Position() != before;
}

void Monkey::TryToLeave() {
  const std::string close = std::string(NameOf(FrontWindow())) + "/Close";
  if (Driver::CanTap(close)) {
    lastTouch = "tap on " + close;
    return game.Tap(close);
  }
  const auto [point, path] = ChooseTarget();
  lastTouch = "tap on " + path;
  game.TapAt(point);
}

}  // namespace seafront
