/*
 * Keeps the badge in step with the campaign in two ways: a message switches it between countdown
 * and invitation, and a redraw each second moves the countdown on. After the start, isEffect
 * changes only through that message.
 */
#include "features/vip/VipStateCommponent.h"

#include "core/base/InstanceManager.h"
#include "core/time/TimeUtils.h"
#include "features/vip/VIPPublicizeManager.h"
#include "platform/base/Time.h"
#include "platform/templates/Fields.h"

namespace seafront::inline VIPPublicize {

void VipStateCommponent::Bind(Fields& fields) {
  fields.Required("_CooldownUILabel", cooldownUILabel);
  fields.Required("_DefaultShowGo", defaultShowGo);
  fields.Required("_RedGo", redGo);
}

void VipStateCommponent::OnComponentInit() {
  // Asked directly, since the manager announces changes but not a campaign that was already
  // running when it started.
  isEffect = InstanceManager::VIPPublicizeManager().IsBuffAvaliableState();
  Refresh();
}

void VipStateCommponent::OnComponentUpdate() {
  if (!isEffect || Time::Now() - lastFreshTimeForSecond < 1) return;
  Refresh();
  lastFreshTimeForSecond = Time::Now();
}

void VipStateCommponent::HandleMessage(const MessageBody& body) {
  // The manager also sends this when an offer extends a running campaign, so the new time appears
  // at once.
  isEffect = body.Get<bool>(0);
  Refresh();
}

void VipStateCommponent::Refresh() {
  const auto secondsLeft = static_cast<double>(InstanceManager::VIPPublicizeManager().CurrentLastTime());
  cooldownUILabel->SetEnabled(isEffect);
  cooldownUILabel->SetText(TimeUtils::GetTimeHour(secondsLeft, false));
  defaultShowGo->SetActive(!isEffect);
  redGo->SetActive(!isEffect);
}

}  // namespace seafront::inline VIPPublicize
