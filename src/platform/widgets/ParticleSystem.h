#pragma once

#include <vector>

#include "platform/animation/Curve.h"
#include "platform/render/SpriteFrame.h"
#include "platform/widgets/Widget.h"

namespace seafront {

/// Throws out small pictures that fly, turn and fade in its object's space. It draws in its place within its panel,
/// or, when it has a sorting order, unclipped among the panels.
///
/// Template ("min max" pairs may be one number): `sprites` and `colors` (lists to pick from), `burst` (at the start),
/// `rate` (a second, for `duration` seconds), `loop`, `playOnEnable`, `life` and `speed` (min max), `angle` and
/// `spread` (degrees; 90 is up), `area` (the size of the place of birth), `gravity` (downwards), `drag` (a second),
/// `size` (width, min max), `spin` (degrees a second, min max), `sizeCurve` and `alphaCurve` (over a life),
/// `sortingOrder`, `material`.
class ParticleSystem final : public Widget {
 public:
  /// Starts over; particles in flight fly on. Does nothing on an inactive object.
  void Play();
  /// Emits no more; particles in flight fly on.
  void Stop() { emitting = false; }
  /// Whether it emits or any particle still lives.
  bool IsPlaying() const { return emitting || !particles.empty(); }
  size_t ParticleCount() const { return particles.size(); }

  std::optional<int> SortingOrder() const override { return sortingOrder; }
  void SetSortingOrder(int value) { sortingOrder = value; }

  /// It takes no room in a layout.
  Rect Bounds() const override { return {}; }

 private:
  struct Particle {
    const SpriteFrame* frame = nullptr;
    Color color;
    Vec2 position{};
    Vec2 velocity{};
    float width = 0;
    float angle = 0;
    float spin = 0;
    float life = 0;
    float age = 0;
  };

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;
  std::optional<Rect> Extent() override;
  void Draw(const Canvas& canvas) override;

  void Emit(int count);
  void RunEmitter(float seconds);
  void AddParticle(const Particle& particle);

  std::vector<Particle> particles;
  bool emitting = false;
  float elapsed = 0;
  float owed = 0;  // The fraction of a particle that the rate has earned.

  std::vector<const SpriteFrame*> sprites;
  std::vector<Color> colors;
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;
  bool playOnEnable = false;
  Vec2 life{1};
  Vec2 speed{};
  float angle = 90;
  float spread = 360;
  Vec2 area{};
  float gravity = 0;
  float drag = 0;
  Vec2 spin{};
  std::optional<Curve> sizeCurve;
  std::optional<Curve> alphaCurve;
  std::optional<int> sortingOrder;
};

}  // namespace seafront
