/*
 * Follows each tap with a pause, and lets the caller's glance run at the end of it. Await() is the
 * one loop here that gives up with an error; Press() waits through it for a button, and
 * BackToTheCity() makes its whole way home inside the condition of one Await().
 */
#include "soak/play/Hands.h"

#include <algorithm>
#include <array>

#include "city/camera/CameraControl.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Error.h"
#include "support/Newcomer.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

constexpr auto kBetweenLooks = 200ms;
constexpr int kMostLooks = 150;
constexpr int kMostPans = 4;

/// What to tap in a window before closing it, the first that is there.
constexpr std::array kWaysOn{"Reveal/Skip",           "End/Next",          "End/Done",
                             "Reveal/Card",           "OfflineView/Offer", "DailyCheckView/Claim",
                             "SubscriptionView/Claim"};

}  // namespace

void Hands::Pause(Driver::Duration time) {
  game.Wait(time);
  glance();
}

void Hands::Await(std::string_view what, const std::function<bool()>& happened) {
  for (int looks = 0; !happened(); ++looks) {
    // 150 looks at 200ms make 30 seconds of pauses; time that the condition itself spends pressing
    // comes on top.
    if (looks == kMostLooks) Raise("waited in vain for {}, in {}", what, NameOf(GameUIUtils::GetCurrentTopWindow()));
    Pause(kBetweenLooks);
  }
}

void Hands::Press(std::string_view path, Driver::Duration pause) {
  Await(path, [path] { return Driver::CanTap(path); });
  game.Tap(path);
  Pause(pause);
}

bool Hands::PressIfThere(std::string_view path) {
  if (!Driver::CanTap(path)) return false;
  Press(path);
  return true;
}

void Hands::PressOnMap(std::string_view path) {
  // A button already within reach is tapped without moving the map.
  for (int pans = 0; pans < kMostPans && !Driver::CanTap(path); ++pans) {
    Newcomer(game).PanTo(path);
    Pause(kBetweenLooks);
  }
  game.Tap(path);
  Pause(500ms);
}

void Hands::PressInList(std::string_view path) {
  game.ScrollTo(Driver::At(path));
  Press(path);
}

void Hands::BackToTheCity() {
  Await("the main screen", [this] {
    if (CameraControl::IsCanMove() && Driver::CanTap("MainView/ManagerBtn")) return true;
    // The search stops at the first button pressed, so the order of the list decides and one look
    // presses at most one button. Close is tried only when none of them was there.
    if (std::ranges::none_of(kWaysOn, [this](const char* button) { return PressIfThere(button); })) {
      PressIfThere(fmt::format("{}/Close", NameOf(GameUIUtils::GetCurrentTopWindow())));
    }
    return false;
  });
}

}  // namespace seafront
