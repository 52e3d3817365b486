/*
 * Plays one pooled cash effect: `Play` starts the particles, shows the amount and restarts its
 * movement, and a fixed second later `Finish` clears the label and recycles the object.
 */
#include "ui/rewards/GetCashAnimation.h"

#include "core/numbers/BigNumber.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ParticleSystem.h"
#include "ui/pools/PoolManager.h"

namespace seafront {

void GetCashAnimation::Bind(Fields& fields) {
  fields.Required("_CashNunLabel", cashNunLabel);
  fields.Required("_ParticleSystem", particleSystem);
}

void GetCashAnimation::Play(const BigNumber& cash) {
  constexpr float kLifeSeconds = 1;
  particleSystem->Play();
  cashNunLabel->SetEnabled(true);
  cashNunLabel->SetText(cash.ToString());
  // A reused object has run its tween before, so the tween must start over.
  cashNunLabel->Object().Get<TweenPosition>().Restart();
  Delay(kLifeSeconds, [this] { Finish(); });
}

void GetCashAnimation::Finish() {
  cashNunLabel->SetText("");
  cashNunLabel->SetEnabled(false);
  PoolManager::Instance().Recycle(PoolType::CashEffect, Object());
}

}  // namespace seafront
