/*
 * Fills a bar by the clock and calls back once it is full. `StartProgress` guards against a second
 * start and passes on to `ShowProgress`, which resets all the state; the update then advances the
 * fill until `HideProgress` ends it.
 */
#include "ui/effects/ProgressContent.h"

#include "city/visitors/PeopleManager.h"
#include "core/base/InstanceManager.h"
#include "platform/base/Time.h"
#include "platform/templates/Fields.h"
#include "ui/resources/ResourcesHelper.h"

namespace seafront {

void ProgressContent::StartProgress(float seconds, std::function<void()> done) {
  if (isStepUp) return;
  if (InstanceManager::PeopleManager().IsTest) seconds /= ResourcesHelper::TEST_SPEED_ADD;
  ShowProgress(true, seconds, std::move(done));
}

void ProgressContent::HideProgress() {
  Object().SetActive(false);
  isStepUp = false;
}

void ProgressContent::ShowProgress(bool running, float seconds, std::function<void()> done) {
  Object().SetActive(true);
  action = std::move(done);
  duration = seconds;
  isStepUp = running;
  // The update takes the end from the sprite's own fill, so a full bar left from the last run must
  // be emptied here.
  iconUISprite->SetFillAmount(0);
  currentCollectTime = 0;
  lastFreshTimeForSecond = Time::Now();
  backGroupUISprite->Object().SetActive(true);
  iconUISprite->Object().SetActive(true);
}

void ProgressContent::Bind(Fields& fields) {
  fields.Required("_BackGroupUISprite", backGroupUISprite);
  fields.Required("_IconUISprite", iconUISprite);
  fields.Optional("interval", interval);
}

void ProgressContent::OnComponentUpdate() {
  // Time skipped here is not lost: the stamp stays put, and the next step adds the whole gap.
  if (!isStepUp || Time::Now() - lastFreshTimeForSecond < interval) return;
  currentCollectTime += static_cast<float>(Time::Now() - lastFreshTimeForSecond);
  lastFreshTimeForSecond = Time::Now();
  if (duration > 0) iconUISprite->SetFillAmount(currentCollectTime / duration);
  if (iconUISprite->FillAmount() < 1) return;
  // Hiding comes first because it clears `isStepUp`; otherwise a callback that starts the next
  // progress would be ignored. The local copy outlives a new `action` set by that call.
  HideProgress();
  if (const auto done = action) done();
}

}  // namespace seafront
