/*
 * Fills a bar over loadingTime seconds, then starts the sound and opens the city's windows.
 */
#include "screens/map/LoadingView.h"

#include <fmt/core.h>

#include <algorithm>

#include "city/ship/ShipManager.h"
#include "core/base/InstanceManager.h"
#include "platform/base/Time.h"
#include "platform/templates/Fields.h"
#include "screens/tutorial/GuideManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/GameUIUtils.h"
#include "ui/windows/WindowID.h"

namespace seafront {

void LoadingView::Bind(Fields& fields) {
  fields.Required("_LoadingBarSprite", loadingBarSprite);
  fields.Required("_PercentageLabel", percentageLabel);
  // The template may leave this out; the member starts at 3 seconds.
  fields.Optional("loadingTime", loadingTime);
}

void LoadingView::OnWindowUpdate() {
  if (isProgressLoadEnd) return;
  // Tested before the bar advances, so the city opens on the update after the bar is full.
  if (loadingBarSprite->FillAmount() >= 1) {
    // Set first, so that later updates cannot open the city again.
    isProgressLoadEnd = true;
    return OpenCity();
  }
  currentValue += Time::Delta();
  // At 1.5 of 3 seconds this is 0.5, shown as 50%.
  const float percentage = currentValue / loadingTime;
  loadingBarSprite->SetFillAmount(percentage);
  // The last frame runs past the end; the bar stops at full, and so does the figure.
  percentageLabel->SetText(fmt::format("{:.0f}%", std::round(std::min(percentage, 1.0F) * 100)));
}

void LoadingView::OpenCity() {
  SoundManager::Instance().Init();
  GameUIUtils::ShowWindow(WindowID::MainMapView);
  // A player still in the guide gets GuideView in place of the main screen.
  GameUIUtils::ShowWindow(InstanceManager::GuideManager().IsGuideComplete() ? WindowID::MainView : WindowID::GuideView);
  InstanceManager::ShipManager().AutoStart();
  GameUIUtils::CloseWindow(WindowID::Loading);
}

}  // namespace seafront
