/*
 * Emits particles, moves them at each animation step and draws them as textured quads. Play starts
 * the emitter and the animation; Animate first emits what is due, then moves and ages the
 * particles, drops the expired ones, and switches itself off once nothing is emitting or alive.
 * Positions are in the object's own space, and the random choices all come from the cosmetic
 * generator.
 */
#include "platform/widgets/ParticleSystem.h"

#include <glm/trigonometric.hpp>

#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/templates/Fields.h"

namespace seafront {
namespace {

constexpr int kMostParticles = 500;
/// The last part of its life in which a particle fades when no curve says otherwise.
constexpr float kFadingShare = 0.3F;

float Between(Vec2 range) { return Random::Cosmetic().Range(range.x, range.y); }
float EitherWay(float span) { return Between({-span / 2, span / 2}); }
Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

template <class T>
T AnyOf(const std::vector<T>& items) {
  return items.empty() ? T() : items[Random::Cosmetic().Range(0, static_cast<int>(items.size()))];
}

}  // namespace

void ParticleSystem::Play() {
  if (!Object().ActiveInHierarchy()) return;
  // With neither a loop nor a rate the burst is all there is, and its particles alone keep the
  // animation going.
  emitting = loop || rate > 0;
  elapsed = 0;
  owed = 0;
  Emit(burst);
  SetAnimating(true);
}

void ParticleSystem::Bind(Fields& fields) {
  Widget::Bind(fields);
  fields.Optional("sprites", sprites);
  fields.Optional("colors", colors);
  fields.Optional("burst", burst);
  fields.Optional("rate", rate);
  fields.Optional("duration", duration);
  fields.Optional("loop", loop);
  fields.Optional("playOnEnable", playOnEnable);
  fields.Optional("life", life);
  fields.Optional("speed", speed);
  fields.Optional("angle", angle);
  fields.Optional("spread", spread);
  fields.Optional("area", area);
  fields.Optional("gravity", gravity);
  fields.Optional("drag", drag);
  fields.Optional("spin", spin);
  fields.Optional("sizeCurve", sizeCurve);
  fields.Optional("alphaCurve", alphaCurve);
  fields.Optional("sortingOrder", sortingOrder);
  // The material's picture takes precedence over the list in Emit, so either one will do.
  if (sprites.empty() && !(material && material->Picture() != nullptr)) fields.Fail("particles need sprites");
  if (std::min({duration, life.x, life.y}) <= 0) fields.Fail("particles need a positive duration and life");
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  emitting = false;
  particles.clear();
}

void ParticleSystem::Animate() {
  const float seconds = Time::Delta();
  if (emitting) RunEmitter(seconds);
  // The exponential makes the slowing independent of the frame rate: two steps of half the length
  // slow as much as one whole step.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.velocity = (particle.velocity - Vec2(0, gravity * seconds)) * slowing;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!IsPlaying()) SetAnimating(false);
}

void ParticleSystem::RunEmitter(float seconds) {
  // At 25 a second and steps of 0.1 s, owed reaches 2.5: two are emitted and 0.5 is kept, so the
  // next step emits three. The clamp keeps a long step from asking for more than can live at once.
  owed = std::clamp(owed + rate * seconds, 0.0F, float{kMostParticles});
  Emit(static_cast<int>(owed));
  owed -= std::floor(owed);
  elapsed += seconds;
  if (elapsed < duration) return;
  elapsed = 0;
  emitting = loop;
  if (loop) Emit(burst);
}

void ParticleSystem::Emit(int count) {
  const SpriteFrame* ofMaterial = material ? material->Picture() : nullptr;
  // At the limit the remaining particles are dropped, not put off.
  for (; count > 0 && particles.size() < kMostParticles; --count) {
    const SpriteFrame* frame = ofMaterial != nullptr ? ofMaterial : AnyOf(sprites);
    if (frame == nullptr) return;
    const Vec2 heading = Heading(angle + EitherWay(spread));
    // The widget's width and height serve here as the two ends of the range for a particle's
    // width; a width alone gives a fixed one.
    particles.push_back({.frame = frame,
                         .color = AnyOf(colors),
                         .position = {EitherWay(area.x), EitherWay(area.y)},
                         .velocity = heading * Between(speed),
                         .width = width ? Between({*width, height.value_or(*width)}) : frame->size.x,
                         .angle = spin == Vec2() ? 0 : EitherWay(360),
                         .spin = Between(spin),
                         .life = Between(life)});
  }
}

std::optional<Rect> ParticleSystem::Extent() {
  if (particles.empty()) return std::nullopt;
  Rect extent{particles.front().position, particles.front().position};
  for (const Particle& particle : particles) {
    extent = extent.Union({particle.position - 2 * particle.width, particle.position + 2 * particle.width});
  }
  return extent;
}

void ParticleSystem::Draw(const Canvas& canvas) {
  for (auto particle = particles.begin(); particle != particles.end();) {
    const Image* page = particle->frame->page;
    mesh.Clear();
    // Only neighbours on the same page share a mesh, which keeps the drawing order: pages A, A, B,
    // A take three draws.
    for (; particle != particles.end() && particle->frame->page == page; ++particle) AddParticle(*particle);
    DrawTextured(canvas, mesh, *page);
  }
}

void ParticleSystem::AddParticle(const Particle& particle) {
  const float lived = particle.age / particle.life;
  Color color = particle.color;
  // Without a curve the alpha stays full until 0.7 of the life; at 0.85 it is 0.15 / 0.3, which is
  // half.
  color.a *= Clamp01(alphaCurve ? alphaCurve->Evaluate(lived) : (1 - lived) / kFadingShare);
  const SpriteFrame& frame = *particle.frame;
  const Vec2 right = Heading(particle.angle) * particle.width * (sizeCurve ? sizeCurve->Evaluate(lived) : 1);
  // The second axis is the first turned by a quarter and scaled to the frame's proportions: a 40
  // by 20 frame drawn 10 wide is 5 high.
  const Affine placing{right, Vec2(-right.y, right.x) * (frame.size.y / frame.size.x), particle.position};
  const auto corner = [&](float x, float y) {
    return Vertex{placing.Point(Vec2(x, y) - frame.pivot), frame.Uv({x, y}), color};
  };
  mesh.AddFan(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

}  // namespace seafront
