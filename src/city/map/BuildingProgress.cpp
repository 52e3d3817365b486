/*
 * Accumulates scaled time in fixed steps from StartProgress until the duration is reached, then
 * pays, hides the ring and announces the end. The buff's multiplier is read afresh at each step,
 * while the stored buff flag only picks the ring's colour. Disabling the object clears isRunning,
 * so a cycle cut short that way pays nothing and sends no message.
 */
#include "city/map/BuildingProgress.h"

#include "city/buildings/BuildingManager.h"
#include "city/map/Blocks.h"
#include "city/visitors/PeopleManager.h"
#include "core/base/BuildingType.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/numbers/BigNumber.h"
#include "core/wallet/GameDataManager.h"
#include "core/wallet/ItemType.h"
#include "features/buffs/BuildingSpeedUpManager.h"
#include "platform/base/Time.h"
#include "ui/pools/PoolManager.h"
#include "ui/pools/PoolType.h"
#include "ui/resources/ResourcesHelper.h"
#include "ui/rewards/GetCashAnimation.h"
#include "ui/sound/AudioClipType.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

// Limits redraws to about ten a second, although time advances at each fixed step.
constexpr float kRingRedrawSeconds = 0.1F;

}  // namespace

void BuildingProgress::StartProgress(int id, float seconds) {
  lifeTime = 0;
  isSpeedUpBuffTakeEffect = InstanceManager::BuildingSpeedUpManager().IsBuffState();
  buildingId = id;
  // Test mode shortens the cycle by dividing its length.
  duration = InstanceManager::PeopleManager().IsTest ? seconds / ResourcesHelper::TEST_SPEED_ADD : seconds;
  isRunning = true;
  Redraw();
}

void BuildingProgress::OnComponentFixedUpdate() {
  if (!isRunning) return;
  sinceRedraw += Time::kFixedStep;
  // The multiplier stretches elapsed time, not the duration: at 2, a 10-second cycle ends after 5
  // real seconds, and a buff that starts midway speeds up only the remainder.
  lifeTime += Time::kFixedStep * InstanceManager::BuildingSpeedUpManager().BuffMulti();
  if (sinceRedraw >= kRingRedrawSeconds) Redraw();
  if (lifeTime >= duration) Finish();
}

void BuildingProgress::HandleMessage(const MessageBody& body) {
  // A message without parameters leaves the colour as it was; the new one appears at the next
  // redraw.
  if (!body.param.empty()) isSpeedUpBuffTakeEffect = body.Get<bool>(0);
}

void BuildingProgress::Redraw() {
  sinceRedraw = 0;
  // A zero duration would divide by zero, so the ring stays empty until Finish fills it.
  progressSprite->SetFillAmount(duration > 0 ? lifeTime / duration : 0);
  progressSprite->SetSpriteName(isSpeedUpBuffTakeEffect ? "progress_circle_green" : "progress_circle");
}

void BuildingProgress::Finish() {
  isRunning = false;
  progressSprite->SetFillAmount(1);
  // Ids above BeachResort have a ring but no payment here; their end is only announced.
  if (buildingId > 0 && buildingId <= IdOf(BuildingType::BeachResort)) Pay();
  // Hidden before the message goes out, so a receiver that starts the next cycle at once does not
  // have its ring switched off again.
  Object().SetActive(false);
  if (buildingId > 0) MessageManager::Instance().SendMessage(MessageName::BuildingCdTimeOver, buildingId);
}

void BuildingProgress::Pay() const {
  const BuildingManager& buildings = InstanceManager::BuildingManager();
  SoundManager::Instance().PlayOneShot(AudioClipType::Collect);
  const BigNumber cash = buildings.GetRevenue(buildingId);
  GameDataManager::Instance().GoodsChange(ItemType::Cash, cash, true);
  // The positions are indexed by attraction, and at() throws if the list is too short.
  const Vec2 place = buildings.CashEffectPositions().at(Blocks::IndexOf(static_cast<BuildingType>(buildingId)));
  // The effect gets the ring's parent, not the ring itself, which Finish hides right afterwards.
  PoolManager::Instance().Spawn(PoolType::CashEffect, place, *Object().Parent())->Get<GetCashAnimation>().Play(cash);
}

}  // namespace seafront
