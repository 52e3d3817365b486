/*
 * Scatters a batch of pooled sprites around a start point and flies them to a target, staggered by
 * a short gap. `TopCurrencyCollect` sets the counters and starts `BurstAndFly`, which starts a
 * `Burst` and later a `Fly` for the sprites. A flight ends in `Land`, which counts arrivals
 * against `count` to decide when the callbacks run and when the group is recycled.
 */
#include "ui/rewards/UICurrencyCollect.h"

#include <algorithm>
#include <string>

#include "platform/animation/Tween.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/widgets/Sprite.h"
#include "ui/pools/PoolManager.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

constexpr float kGapBetweenSprites = 0.02F;

std::string FlyingSpriteOf(ItemType type) {
  switch (type) {
    case ItemType::GoldBrick: return "gold_special";
    case ItemType::Box1: return "box1_special";
    case ItemType::Box2: return "box2_special";
    case ItemType::Box3: return "box3_special";
    case ItemType::Box4: return "box4_special";
    default: return "cash_middle";
  }
}

}  // namespace

void UICurrencyCollect::Bind(Fields& fields) {
  fields.Optional("range", range);
  fields.Optional("timeToBoom", timeToBoom);
  fields.Optional("timeToStop", timeToStop);
  fields.Optional("speedToCollect", speedToCollect);
  fields.Optional("maxTime", maxTime);
  fields.Optional("maxCount", maxCount);
  if (maxCount < 1) fields.Fail("with no sprite nothing would land, and no reward be credited");
}

void UICurrencyCollect::TopCurrencyCollect(ItemType type, Vec2 from, Vec2 to) {
  if (isPlaying) return;
  // At the default settings 300 units take 0.3 s, while 800 units would take 0.8 s and are capped
  // at 0.5 s.
  timeToCollect = std::min(Distance(from, to) / speedToCollect, maxTime);
  Object().SetPosition(from);
  flyToDestinationCount = 0;
  count = IsCurrency(type) ? maxCount : 1;
  isPlaying = true;

  std::vector<Ref<Node>> sprites;
  sprites.reserve(std::max(count, 0));
  for (int i = 0; i < count; ++i) sprites.emplace_back(MakeSprite(type, i));
  // The group itself stands at `from`, so its sprites need the target as an offset from there.
  StartRoutine(BurstAndFly(std::move(sprites), to - from));
}

Node& UICurrencyCollect::MakeSprite(ItemType type, int index) {
  auto& sprite = PoolManager::Instance().Spawn<Sprite>(PoolType::RewardItem, Object());
  sprite.Object().SetActive(true);
  sprite.SetSpriteName(FlyingSpriteOf(type));
  sprite.MakePixelPerfect();
  sprite.SetDepth(sprite.Depth() + index);
  return sprite.Object();
}

Routine UICurrencyCollect::BurstAndFly(std::vector<Ref<Node>> sprites, Vec2 target) {
  for (const Ref<Node>& sprite : sprites) {
    if (!sprite) continue;
    StartRoutine(Burst(sprite));
    co_await Seconds(kGapBetweenSprites);
  }
  // With ten sprites and the default times, each one starts its flight about 10 × 0.02 = 0.2 s
  // after its burst began, when the 0.1 s burst is over.
  co_await Seconds(timeToStop);
  for (const Ref<Node>& sprite : sprites) {
    if (!sprite) continue;
    StartRoutine(Fly(sprite, target));
    co_await Seconds(kGapBetweenSprites);
  }
}

Routine UICurrencyCollect::Burst(Ref<Node> sprite) {
  const Vec2 burstPoint = sprite->Position() + Random::Cosmetic().InsideUnitCircle() * range;
  sprite->Get<Tween>().Restart();
  for (float elapsed = 0; sprite && elapsed < timeToBoom;) {
    elapsed += Time::Delta();
    // Each step moves a share of the distance still left, not of the whole. The share is clamped
    // to 1 in the last step, which puts the sprite exactly on `burstPoint`.
    sprite->SetPosition(Lerp(sprite->Position(), burstPoint, Clamp01(elapsed / timeToBoom)));
    co_await NextFrame();
  }
}

Routine UICurrencyCollect::Fly(Ref<Node> sprite, Vec2 target) {
  const Vec2 start = sprite->Position();
  for (float elapsed = 0; elapsed < timeToCollect;) {
    elapsed += Time::Delta();
    sprite->SetPosition(Lerp(start, target, Clamp01(elapsed / timeToCollect)));
    co_await NextFrame();
  }
  Land(*sprite);
}

void UICurrencyCollect::Land(Node& sprite) {
  ++flyToDestinationCount;
  SoundManager::Instance().PlayOneShot(AudioClipType::Collect);
  PoolManager::Instance().Recycle(PoolType::RewardItem, sprite);
  // A run with one sprite calls both callbacks in this landing, the start one first.
  if (flyToDestinationCount == 1 && collectStartCallback) collectStartCallback();
  if (flyToDestinationCount < count) return;

  // `isPlaying` is still true here, so a `TopCurrencyCollect` from within the callback is ignored.
  if (collectFinishCallback) collectFinishCallback();
  isPlaying = false;
  StopAllRoutines();
  PoolManager::Instance().Recycle(PoolType::CurrencyCollect, Object());
}

}  // namespace seafront
