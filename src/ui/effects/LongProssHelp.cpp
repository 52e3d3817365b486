/*
 * Turns a held press into repeated calls of one callback. The press handler only sets or clears
 * the flag and refills the delay on release; the update does the waiting, the calling and the
 * speeding up.
 */
#include "ui/effects/LongProssHelp.h"

#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/templates/Fields.h"
#include "ui/sound/SoundManager.h"

namespace seafront {

void LongProssHelp::SetCallBack(std::function<bool()> action) {
  callBack = std::move(action);
  longPressTime = TIME_LIMIT;
}

void LongProssHelp::Bind(Fields& fields) { fields.Optional("eventInterval", eventInterval); }

void LongProssHelp::OnComponentInit() {
  Object().OnPress([this](bool pressed) {
    isPrssing = pressed;
    if (!pressed) longPressTime = TIME_LIMIT;
  });
}

// Two waits follow each other: 0.6 s of holding, then a full `eventInterval`.
void LongProssHelp::OnComponentUpdate() {
  if (!isPrssing || !callBack) return;
  longPressTime -= Time::Delta();
  if (longPressTime > 0) return;
  tempTime += Time::Delta();
  if (tempTime < eventInterval) return;

  Input::Current().CancelClick();  // Letting go after a hold is not one more tap.
  // The copy stays alive if the action replaces `callBack` through `SetCallBack` while it runs.
  const auto action = callBack;
  const bool bought = action();
  tempTime = 0;
  // From 0.5 s, steps of 0.02 s reach the floor of 0.04 s after about 23 calls.
  if (eventInterval > SPEED_LIMIT) eventInterval = std::max(eventInterval - SPEED_ADD, SPEED_LIMIT);
  if (bought) SoundManager::Instance().PlayOneShot(AudioClipType::Upgrade_Success, 1, false);
}

}  // namespace seafront
