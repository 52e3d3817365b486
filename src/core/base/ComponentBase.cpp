/*
 * Drives the hooks in a fixed order: init, then registration, then per-frame updates.
 */
#include "core/base/ComponentBase.h"

namespace seafront {

void ComponentBase::Start() {
  OnComponentInit();
  subscription.Register(AddMessage(), [this](const MessageBody& body) { HandleMessage(body); });
  isInitDone = true;
}

void ComponentBase::Update() {
  if (isInitDone) OnComponentUpdate();
}

void ComponentBase::FixedUpdate() {
  if (isInitDone) OnComponentFixedUpdate();
}

void ComponentBase::OnDestroy() {
  // Comes before the destroy hook, so messages sent from there no longer reach this piece.
  subscription.Remove();
  OnComponentDestroy();
  StopAllRoutines();
}

}  // namespace seafront
