/*
 * Hands the scene's car parent and progress bars to CarManager, then, after a short delay, calls
 * its UpdateState at intervals from the frame update.
 */
#include "city/traffic/CarManagerComponent.h"

#include "city/traffic/CarManager.h"
#include "core/base/InstanceManager.h"
#include "platform/base/Time.h"
#include "platform/templates/Fields.h"
#include "ui/effects/ProgressContent.h"

namespace seafront {
namespace {

constexpr float kTrafficStartDelay = 1;
constexpr double kTrafficStep = 0.5;

}  // namespace

void CarManagerComponent::Bind(Fields& fields) {
  fields.Required("_CarRootGo", carRootGo);
  fields.Required("_ProgressContentArray", progressContentArray);
}

void CarManagerComponent::OnComponentInit() {
  InstanceManager::CarManager().SetScene(*carRootGo, progressContentArray);
  Delay(kTrafficStartDelay, [this] { isSetup = true; });
}

void CarManagerComponent::OnComponentUpdate() {
  if (!isSetup || Time::Now() - lastFreshTime < kTrafficStep) return;
  // Counting from now rather than from the time the step was due means that a slow frame is not
  // followed by catch-up steps.
  lastFreshTime = Time::Now();
  InstanceManager::CarManager().UpdateState();
}

}  // namespace seafront
