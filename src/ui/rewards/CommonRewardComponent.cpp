/*
 * Answers its message by starting the cash particles and their sound together after a short delay.
 * The message body is ignored, so the shower does not vary with it.
 */
#include "ui/rewards/CommonRewardComponent.h"

#include "platform/templates/Fields.h"
#include "platform/widgets/ParticleSystem.h"
#include "ui/sound/SoundManager.h"

namespace seafront {

// Required, because the delayed call uses cashPs without testing it.
void CommonRewardComponent::Bind(Fields& fields) { fields.Required("_CashPs", cashPs); }

void CommonRewardComponent::HandleMessage(const MessageBody& /*body*/) {
  constexpr float kShowerDelay = 0.1F;
  Delay(kShowerDelay, [this] {
    cashPs->Play();
    SoundManager::Instance().PlayOneShot(AudioClipType::ScreenCash);
  });
}

}  // namespace seafront
