/*
 * Scales a button's target like a damped spring and keeps the widgets that may take a state tint.
 * `OnPress` sets the goal, `Animate` moves the factor towards it frame by frame, and both write
 * the scale through `ShowFactor`. `Awake` fills two parallel lists, widgets and their first
 * colours, which `TintTargets` reads by the same index.
 */
#include "platform/controls/Button.h"

#include "platform/base/Time.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace seafront {
namespace {

// A spring that gets there in a twentieth of a second and swings a little past.
constexpr float kPressStiffness = 900;
// Without any swing past the goal this would have to be 2 * sqrt(900) = 60.
constexpr float kPressDamping = 24;
constexpr float kPressRest = 0.001F;

constexpr Color kHoverColor{0.96F, 0.96F, 0.96F};
constexpr Color kPressedColor{0.8F, 0.8F, 0.8F};
constexpr Color kDisabledColor{0.5F, 0.5F, 0.5F};

// A label qualifies when it is white or has a gradient, a sprite when it is white and not named
// "RedNote", and another kind of widget whatever its tint.
bool TakesButtonTint(const Widget& widget) {
  const bool white = widget.Tint() == Color::White();
  if (const auto* label = dynamic_cast<const Label*>(&widget)) return white || label->HasGradient();
  return dynamic_cast<const Sprite*>(&widget) == nullptr || (white && widget.Object().Name() != "RedNote");
}

}  // namespace

void Button::OnPress(bool pressed) {
  // A press from rest jumps halfway at once: from 1 towards 0.93 it shows 0.965 before the spring
  // takes over.
  goal = pressed ? pressedFactor : 1;
  // The quickest tap must show too.
  if (pressed) ShowFactor(Lerp(factor, goal, 0.5F));
}

void Button::TintTargets(State state) {
  for (size_t i = 0; i < needChangeTargets.size(); ++i) {
    // The order must match that of `State`, whose value is the index.
    const std::array colors{targetsOriColor[i], kHoverColor, kPressedColor, kDisabledColor};
    if (needChangeTargets[i]) needChangeTargets[i]->SetTint(colors.at(static_cast<size_t>(state)));
  }
}

void Button::Bind(Fields& fields) {
  fields.Optional("pressTarget", target);
  std::string press = "true";
  fields.Optional("press", press);
  // `press` is read as text first because it may be a switch or a number: "true" keeps the default
  // factor, while "0.9" is no boolean and is read again as the factor.
  if (bool on = true; !ParseField(press, on)) {
    fields.Required("press", pressedFactor);
  } else if (!on) {
    SetEnabled(false);
  }
}

void Button::Awake() {
  if (!target) target = Object();
  CollectTargets(Object());
}

void Button::Animate() {
  if (factor == goal && factorSpeed == 0) return;
  // A long frame counts as a sixtieth of a second, since a larger step could make the spring swing
  // ever wider.
  const float step = std::min(Time::Delta(), Time::kFrameStep);
  factorSpeed += ((goal - factor) * kPressStiffness - factorSpeed * kPressDamping) * step;
  // Both must be small: a factor that is just passing the goal at speed is not at rest.
  const bool resting = std::abs(goal - factor) < kPressRest && std::abs(factorSpeed * step) < kPressRest;
  if (resting) factorSpeed = 0;
  // Landing exactly on the goal lets the equality test at the top end the animation.
  ShowFactor(resting ? goal : factor + factorSpeed * step);
}

void Button::OnDisable() {
  goal = 1;
  factorSpeed = 0;
  ShowFactor(1);
}

void Button::CollectTargets(const Node& parent) {
  for (const auto& child : parent.Children()) {
    // This leaves out the whole branch, so what is switched off during `Awake` gets no tint later.
    if (!child->ActiveSelf()) continue;
    if (auto* widget = child->TryGet<Widget>(); widget != nullptr && TakesButtonTint(*widget)) {
      needChangeTargets.emplace_back(widget);
      targetsOriColor.push_back(widget->Tint());
    }
    CollectTargets(*child);
  }
}

// A tween or the game may set the scale meanwhile: the press then applies on top of theirs.
void Button::ShowFactor(float value) {
  if (!target) return;
  // This must compare with the old factor, before the new one replaces it. A scale other than the
  // one last written becomes the new base.
  if (target->Scale() != ownScale * factor) ownScale = target->Scale();
  factor = value;
  target->SetScale(ownScale * factor);
}

}  // namespace seafront
