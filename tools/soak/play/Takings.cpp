#include "soak/play/Takings.h"

#include <utility>

#include "core/base/BuildingType.h"
#include "core/numbers/BigNumber.h"

namespace seafront {

void Takings::Listen() {
  MessageManager& current = MessageManager::Instance();
  if (bus.lock().get() == &current) return;
  bus = current.shared_from_this();
  subscription.Register({MessageName::CashChangeAction, MessageName::BuildingCdTimeOver},
                        [this](const MessageBody& body) { Hear(body); });
}

double Takings::Take() { return std::exchange(taken, 0); }

// An attraction pays its visitors' cash and then says that its round is over, in the same call.
void Takings::Hear(const MessageBody& body) {
  if (body.name == MessageName::CashChangeAction) {
    lastIncrease = body.Get<bool>(1) ? body.Get<BigNumber>(0).CurrentDoubleNumber() : 0;
    return;
  }
  if (body.Get<int>(0) <= IdOf(BuildingType::BeachResort)) taken += std::exchange(lastIncrease, 0);
}

}  // namespace seafront
