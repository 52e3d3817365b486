/*
 * Plays the game as a person would: it finds objects by path, works out where on the screen a
 * finger can reach them, feeds touches, keys and wheel turns to the input, and runs frames so that
 * the game reacts. Time is simulated, and the host clock moves along with the frames that Step
 * runs. Gestures on an object go through Reach, which scrolls it into view and raises an error
 * with the reason if something still prevents the touch.
 */
#include "support/Driver.h"

#include "platform/Engine.h"
#include "platform/base/Error.h"
#include "platform/base/Screen.h"
#include "platform/controls/ScrollView.h"
#include "platform/desktop/Screenshot.h"
#include "platform/input/HitTest.h"
#include "platform/input/Input.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "support/ObjectPath.h"

namespace seafront {
namespace {

constexpr std::int64_t kFramesPerSecond = 60;
constexpr int kMostScrollDrags = 100;

/// Where in a collider a finger is tried, as fractions of its size from its middle.
constexpr std::array<Vec2, 9> kTapSpots{
    {{0, 0}, {0, 0.3F}, {0, -0.3F}, {-0.3F, 0}, {0.3F, 0}, {-0.4F, 0.4F}, {0.4F, 0.4F}, {-0.4F, -0.4F}, {0.4F, -0.4F}}};

// Rounds to the nearest frame: 50 ms is 3 frames, while 5 ms is none, so gestures that need a
// frame ask for at least one.
int FramesIn(Driver::Duration time) { return static_cast<int>(std::lround(time.count() * kFramesPerSecond)); }

Vec2 OnScreen(const Node& node, Vec2 local) {
  const Camera* camera = Camera::Of(node);
  if (camera == nullptr) Raise("no camera sees {}", node.Path());
  return camera->WorldToScreen(node.ToWorld(local));
}

// Looks below the node first and then above it, so a path to a label inside a button still leads
// to the button's collider.
Collider* ColliderFor(Node& node) {
  if (auto* below = node.InChildren<Collider>()) return below;
  return node.InParents<Collider>();
}

/// Where a finger reaches an object, or why it does not.
struct Aim {
  // Valid only while the obstacle is empty.
  Vec2 point{};
  std::string obstacle;
};

Aim AimAt(Node& node) {
  if (!node.ActiveInHierarchy()) return {.obstacle = "it is inactive"};
  const Collider* collider = ColliderFor(node);
  if (collider == nullptr) return {.obstacle = "it has no collider"};
  if (!collider->IsLive()) return {.obstacle = "its collider is disabled"};

  const Rect area = collider->Area();
  const Rect screen = Rect::Around({}, Screen::Size());
  // The middle is tried first, then spots further out, so a partly covered object can still be
  // touched. On a collider of 100 by 40, the spot {-0.4, 0.4} lies 40 to the left and 16 up. A
  // spot counts only if the collider found there is this very one.
  for (const Vec2 spot : kTapSpots) {
    const Vec2 point = OnScreen(collider->Object(), area.Centre() + spot * area.Size());
    if (screen.Contains(point) && ColliderAt(point) == collider) return {.point = point};
  }
  const Vec2 middle = OnScreen(collider->Object(), area.Centre());
  if (!screen.Contains(middle)) return {.obstacle = fmt::format("it is off the screen, at {} {}", middle.x, middle.y)};
  // The middle was already tried, so what is found here is another collider or none.
  const Collider* cover = ColliderAt(middle);
  return {.obstacle = cover != nullptr ? "it is covered by " + cover->Object().Path() : "it is clipped or has no size"};
}

/// Neither it nor anything above it is faded out or scaled to nothing.
bool Visible(const Node* node) {
  while (node != nullptr && node->Alpha() > 0 && node->Scale().x != 0 && node->Scale().y != 0) node = node->Parent();
  return node == nullptr;
}

template <class T>
T& ShownPart(Node& node) {
  T* part = node.InChildren<T>();
  if (part == nullptr) Raise("{} shows no {}", node.Path(), TypeName(typeid(T)));
  return *part;
}

}  // namespace

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Sixty frames make exactly one second.
    const auto elapsed = [](std::int64_t frame) { return std::chrono::nanoseconds(1s) * frame / kFramesPerSecond; };
    // The clock moves before the frame runs, by the difference of two totals, so rounding does not
    // add up. The first steps are 16666666, 16666667 and 16666667 ns, exactly 50 ms together.
    host.clock.now += elapsed(Time::Frame() + 1) - elapsed(Time::Frame());
    RunningEngine().Frame();
  }
}

void Driver::Wait(Duration time) { Step(FramesIn(time)); }

void Driver::RunUntil(const std::function<bool()>& done, Duration limit, std::source_location caller) {
  // The condition is tested before each frame and once more after the last, so one that already
  // holds costs no time. A limit of 1 s allows 60 frames.
  for (int framesLeft = FramesIn(limit); !done(); --framesLeft) {
    if (framesLeft <= 0) Raise("{}:{}: still waiting after {} s", caller.file_name(), caller.line(), limit.count());
    Step();
  }
}

void Driver::Press(std::string_view path, Duration settle) {
  Tap(path);
  Wait(settle);
}

void Driver::Hold(std::string_view path, Duration time) {
  const Vec2 point = Reach(At(path));
  Input::Current().FingerDown(0, point);
  // At least one frame passes between touch and release, even for a time of zero.
  Step(std::max(1, FramesIn(time)));
  Lift(point);
}

// Does not scroll, so an object outside its list's view gives false although Hold would bring it
// into view first.
bool Driver::CanTap(std::string_view path) {
  Node* node = Find(path);
  return node != nullptr && AimAt(*node).obstacle.empty();
}

void Driver::ScrollTo(Node& node) {
  const Ref<Node> target = node;
  // The search starts at the parent, so a scroll view that is itself the target is not scrolled
  // within itself.
  const Ref<ScrollView> list = node.Parent() != nullptr ? node.Parent()->InParents<ScrollView>() : nullptr;
  if (!list || !node.ActiveInHierarchy()) return;
  for (int drag = 0; drag < kMostScrollDrags; ++drag) {
    RunUntil([&] { return !list->IsMoving(); });
    const Node& view = list->Object();
    const Rect clip = list->Area();
    const Vec2 place = view.ToLocal(target->WorldPosition());
    if (clip.Contains(place)) return;

    // A drag starts at the centre and covers at most 45% of the view, which keeps its end inside.
    // In a view 100 high, a place 120 below the centre needs 120 but gets 45, and the loop does
    // the rest.
    const Vec2 longest = clip.Size() * 0.45F;
    const Vec2 needed = clip.Centre() - place;
    // Multiplying the direction by itself drops its sign and leaves a mask, so (0, -1) becomes (0,
    // 1) and movement across the list is removed.
    const Vec2 by = list->Forwards() * list->Forwards() *
                    Vec2(std::clamp(needed.x, -longest.x, longest.x), std::clamp(needed.y, -longest.y, longest.y));
    const Vec2 from = OnScreen(view, clip.Centre());
    const Vec2 to = OnScreen(view, clip.Centre() + by);
    const Collider* under = ColliderAt(from);
    // Stops quietly if the touch would not scroll this list or is too short to count as a drag.
    // Reach then reports why the object is out of reach.
    if (under == nullptr || under->Scrolls() != list.Get() || Distance(from, to) < Input::kDragDistance) return;

    const float before = list->Scrolled();
    Stroke(from, to - from, 50ms);
    Wait(100ms);  // A finger that rests before it lifts does not fling.
    Lift(to);
    RunUntil([&] { return !list->IsMoving(); });
    // The drag moved nothing, as at the end of a list, so more of them would not help.
    if (std::abs(list->Scrolled() - before) < 1) return;
  }
}

void Driver::TapAt(Vec2 point) {
  Input::Current().FingerDown(0, point);
  Step();
  Lift(point);
}

void Driver::DragAt(Vec2 from, Vec2 by, Duration time) {
  Stroke(from, by, time);
  Lift(from + by);
}

void Driver::Pinch(float change, Vec2 centre, Duration time) {
  constexpr float kNarrowest = 200;
  const auto fingerAt = [&](int finger, float progress) {
    // The fingers never come closer than 200. A change of 100 takes them from 200 to 300 apart,
    // and one of -100 from 300 to 200.
    const float distance = kNarrowest + std::max(0.0F, -change) + change * progress;
    return centre + Vec2(finger == 0 ? -distance : distance, 0) * 0.5F;
  };
  Input& input = Input::Current();
  for (const int finger : {0, 1}) input.FingerDown(finger, fingerAt(finger, 0));
  Step();
  const int frames = std::max(1, FramesIn(time));
  for (int frame = 1; frame <= frames; ++frame) {
    const float progress = static_cast<float>(frame) / static_cast<float>(frames);
    for (const int finger : {0, 1}) input.FingerMove(finger, fingerAt(finger, progress));
    Step();
  }
  for (const int finger : {0, 1}) input.FingerUp(finger, fingerAt(finger, 1));
  Step();
}

void Driver::Wheel(float notches, Vec2 point) {
  Input::Current().Wheel(point, notches);
  Step();
}

void Driver::Type(std::string_view path, std::string text) {
  // The text is sent without a target, so the tap has to choose the field first.
  Tap(path);
  Input::Current().Type(std::move(text));
  Input::Current().Key(EditKey::Enter);
  Step();
}

Node* Driver::Find(std::string_view path) {
  // An active match wins over an inactive one that comes earlier. Inactive objects are still
  // returned when nothing else matches, so that AimAt can say what is wrong.
  if (const auto active = MatchObjects(path, Inactive::Skip); !active.empty()) return active.front();
  const auto all = MatchObjects(path, Inactive::Include);
  return all.empty() ? nullptr : all.front();
}

Node& Driver::At(std::string_view path) {
  Node* node = Find(path);
  if (node == nullptr) Raise("there is no object \"{}\"", path);
  return *node;
}

size_t Driver::Count(std::string_view path) { return MatchObjects(path, Inactive::Skip).size(); }

bool Driver::IsShown(std::string_view path) { return std::ranges::any_of(MatchObjects(path, Inactive::Skip), Visible); }

std::string Driver::TextOf(std::string_view path) { return ShownPart<Label>(At(path)).Text(); }

std::string Driver::SpriteOf(std::string_view path) { return ShownPart<Sprite>(At(path)).SpriteName(); }

Vec2 Driver::ScreenPositionOf(std::string_view path) { return OnScreen(At(path), {}); }

std::vector<std::string> Driver::TextsSmallerThan(float least) {
  // Keeps tiny conversion errors from being reported: with a least size of 24, a label of 23.96
  // passes.
  constexpr float kRoundingSlack = 0.05F;
  std::vector<std::string> small;
  Node* windows = Scene::Current().Top().Find("UI Root");
  if (windows == nullptr) return small;
  const Rect screen = Rect::Around({}, Screen::Size());
  for (Label* label : windows->AllInChildren<Label>()) {
    const Node& node = label->Object();
    if (label->Text().empty() || !node.ActiveInHierarchy() || !Visible(&node) || !screen.Contains(OnScreen(node, {})))
      continue;
    // The distance between two points one local unit apart gives the scale on the screen. A font
    // size of 20 at a scale of 1.5 measures 30.
    const float size = label->Layout().fontSize * Distance(OnScreen(node, {0, 1}), OnScreen(node, {}));
    if (size + kRoundingSlack < least)
      small.push_back(fmt::format("{} \"{}\" is {:.1f} units", node.Path(), label->Text(), size));
  }
  return small;
}

void Driver::Screenshot(const std::filesystem::path& file, int width) {
  SaveScreenshot(file, static_cast<float>(width) / Screen::Size().x);
}

Vec2 Driver::Reach(Node& node) {
  const Ref<Node> target = node;
  // Scrolling comes before aiming, because a screen point worked out earlier would be wrong once
  // the list has moved.
  ScrollTo(node);
  const Aim aim = AimAt(*target);
  if (!aim.obstacle.empty()) Raise("cannot touch {}: {}", target->Path(), aim.obstacle);
  return aim.point;
}

// Leaves the finger down at the end, so the caller must follow with Lift. With 3 frames the finger
// moves to one third, two thirds and then the full distance.
void Driver::Stroke(Vec2 from, Vec2 by, Duration time) {
  Input::Current().FingerDown(0, from);
  Step();
  const int frames = std::max(1, FramesIn(time));
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Current().FingerMove(0, from + by * (static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
}

void Driver::Lift(Vec2 point) {
  Input::Current().FingerUp(0, point);
  Step();
}

}  // namespace seafront
