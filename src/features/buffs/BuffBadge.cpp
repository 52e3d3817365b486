/*
 * Shows a badge with a countdown while its buff runs and hides it otherwise. Initialisation and
 * messages both lead to RefrashUI, which restarts the countdown routine. Show renames the object
 * before it repositions the grid, because the name decides the place.
 */
#include "features/buffs/BuffBadge.h"

#include <array>

#include "core/time/TimeUtils.h"
#include "platform/templates/Fields.h"

namespace seafront {

void BuffBadge::Bind(Fields& fields) {
  fields.Required("_BuffGurd", buffGurd);
  fields.Required("_BuffGo", buffGo);
  fields.Required("_TimeUILabel", timeUILabel);
}

std::string BuffBadge::SortName() const {
  constexpr std::array kSortArray{"B", "C", "D"};
  // One child in the grid gives "B" and three give "D"; with none or more than three, at() throws.
  return kSortArray.at(buffGurd->ChildList().size() - 1);
}

void BuffBadge::RefrashUI() {
  // Without this, each message would leave one more countdown loop running beside the earlier
  // ones.
  StopAllRoutines();
  Show(IsRunning());
  if (IsRunning()) StartRoutine(CountDown());
}

Routine BuffBadge::CountDown() {
  while (IsRunning()) {
    // A campaign that was restored learns its time on the first tick.
    if (SecondsLeft() > 0) timeUILabel->SetText(TimeUtils::GetTimeByTwoDisplay(static_cast<double>(SecondsLeft())));
    co_await Seconds(1);
  }
  Show(false);
}

void BuffBadge::Show(bool running) {
  Object().SetName(running ? SortName() : "G");
  buffGo->SetActive(running);
  buffGurd->Reposition();
}

}  // namespace seafront
