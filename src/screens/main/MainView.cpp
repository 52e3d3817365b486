/*
 * Runs the main screen around the city: it starts the city's managers once the tutorial is
 * complete, picks the first pop-up, and moves its panels in answer to messages. Opening a facility
 * sends UpdateBuildingShowPostion, which slides the panels out and allows task hints; closing a
 * facility window reverses both. Other messages play clips on `mainUiAnima`, with delayed calls
 * that carry on when a clip has had its time. OnShowWindow has to fetch that animation before any
 * of these clips can play.
 */
#include "screens/main/MainView.h"

#include <algorithm>

#include "city/buildings/CityManager.h"
#include "city/helicopter/PlaneManager.h"
#include "city/traffic/CarManager.h"
#include "city/vending/VendingMachineManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/TimeUtils.h"
#include "features/buffs/BuildingSpeedUpManager.h"
#include "features/buffs/FastThroughManager.h"
#include "features/marketing/MarketingManager.h"
#include "platform/animation/Tween.h"
#include "platform/templates/Fields.h"
#include "screens/tutorial/GuideManager.h"
#include "ui/adaptation/AdjustIphoneXUtils.h"
#include "ui/adaptation/TopCommonView.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

// The bound is inclusive: a guide index of 7 qualifies for the compensation window, 6 does not.
constexpr int kCompensationGuideIndex = 7;

constexpr std::string_view kIdleClip = "RedLoopAnima";
constexpr std::string_view kLeaveClip = "StartMainViewAni";
constexpr std::string_view kReturnClip = "EndMainViewAni";
// The waits between starting a clip and taking the step that follows it; they have to keep pace
// with the clips' lengths.
constexpr float kLeaveSeconds = 0.3F;
constexpr float kReturnSeconds = 0.8F;

constexpr float kTasksFadeInSeconds = 0.3F;
constexpr float kPanelSlideSeconds = 0.2F;

/// The two places of a side panel.
struct PanelSlide {
  // Both ends are fixed positions, so a slide does not depend on where the panel stands when it
  // starts.
  Vec2 shown;
  Vec2 away;

  void In(Node& panel) const { panel.GetOrAdd<TweenPosition>().Run(away, shown, kPanelSlideSeconds); }
  void Out(Node& panel) const { panel.GetOrAdd<TweenPosition>().Run(shown, away, kPanelSlideSeconds); }
};

// Each pair shares its y, so the panels move sideways only: the buff grid goes 388 units left, the
// right panel 290 right and the left panel 200 left.
constexpr PanelSlide kBuffGridSlide{.shown = {-312, -65}, .away = {-700, -65}};
constexpr PanelSlide kRightSlide{.shown = {-45, 543}, .away = {245, 543}};
constexpr PanelSlide kLeftSlide{.shown = {0, 0}, .away = {-200, 0}};

void StartCity() {
  InstanceManager::CarManager().Start();
  InstanceManager::FastThroughManager().Start();
  InstanceManager::PlaneManager().Start();
  InstanceManager::VendingMachineManager().Start();
  InstanceManager::BuildingSpeedUpManager().Start();
  InstanceManager::MarketingManager().RandomPrice();
}

// Opens at most one window. The compensation comes first and returns early, leaving its flag to be
// set by CompensationView when it is created.
void ShowFirstPopUp() {
  auto& save = CommonDataHandler::Instance();
  if (save.IsUpgradeUser() && !save.HasGetCompensation() &&
      save.CurrentCompleteTriggleGuideIndex() >= kCompensationGuideIndex) {
    GameUIUtils::ShowWindow(WindowID::CompensationView);
    return;
  }
  // Reached whenever the compensation is not shown. Setting the flag here keeps it from being
  // offered on a later start.
  save.SetHasGetCompensation(true);
  if (InstanceManager::CityManager().IsCanShowOfflineView() &&
      GameUIUtils::GetCurrentTopWindow() != WindowID::GuideView) {
    GameUIUtils::ShowWindow(WindowID::OfflineView);
  }
}

void RecordOpenDay() {
  auto& save = CommonDataHandler::Instance();
  const std::int64_t now = TimeUtils::GetCurrentUTSeconds();
  auto days = save.CurrentOpenDateData();
  // Keeps one time stamp per day: a second opening on the same day changes nothing, while an empty
  // list takes the first entry.
  if (std::ranges::any_of(days, [now](std::int64_t day) { return TimeUtils::IsSameDay(day, now); })) return;
  days.push_back(now);
  // `days` is a copy, so the new entry counts only once it is written back.
  save.SetCurrentOpenDateData(days);
}

// The main and map screens open silently, and the shop has a sound of its own.
void PlayOpeningSound(WindowID id) {
  if (id == WindowID::MainView || id == WindowID::MainMapView) return;
  SoundManager::Instance().PlayOneShot(id == WindowID::ShopView ? AudioClipType::StoreView_Open
                                                                : AudioClipType::Popup_Open);
}

// The windows whose closing brings the main screen's panels back.
bool IsFacilityWindow(WindowID id) {
  return id == WindowID::BuildingView || id == WindowID::TollStationView || id == WindowID::ResetRoomView ||
         id == WindowID::HotelView;
}

}  // namespace

void MainView::Bind(Fields& fields) {
  fields.Required("_MainTopUIGo", mainTopUIGo);
  fields.Required("_TaskHintGo", taskHint);
  fields.Required("_TasksContent", tasksContent);
  fields.Required("_BuffGridContent", buffGridContent);
  fields.Required("_RightAnimaContent", rightAnimaContent);
  fields.Required("_LeftAnimaContent", leftAnimaContent);
}

void MainView::OnShowWindow(const WindowContext& /*context*/) {
  if (AdjustIphoneXUtils::IsIphoneXScreen()) {
    mainTopUIGo->SetPosition(mainTopUIGo->Position() + Vec2{0, TopCommonView::IPhoneXScreenYForTitle_2});
  }
  // Until the tutorial is complete, neither the city's managers are started from here nor a pop-up
  // shown.
  if (InstanceManager::GuideManager().IsGuideComplete()) {
    StartCity();
    ShowFirstPopUp();
  }
  mainUiAnima = &Object().Get<Animation>();
  PlayRedLoopAnima();
  RecordOpenDay();
}

std::vector<MessageName> MainView::AddMessage() {
  using enum MessageName;
  // HandleMessage sends everything without a case of its own to its default branch, meant for the
  // four GuideComplete messages. A message added here for another purpose needs its own case.
  return {OnWindowShow,
          OnWindowClose,
          UpdateBuildingShowPostion,
          ShowTaskCompletHintView,
          ResetAction,
          ResetMoveCameraFinish,
          OpenNotForceGuide,
          GuideComplete7,
          GuideComplete8,
          GuideComplete9,
          GuideComplete10};
}

void MainView::HandleMessage(const MessageBody& body) {
  switch (body.name) {
    case MessageName::OnWindowShow: PlayOpeningSound(body.Get<WindowID>(0)); break;
    case MessageName::OnWindowClose:
      if (IsFacilityWindow(body.Get<WindowID>(0))) OnFacilityWindowClosed();
      break;
    case MessageName::UpdateBuildingShowPostion:
      canOpenHint = true;
      ShowMoveOutAnima();
      break;
    case MessageName::ShowTaskCompletHintView:
      // Hints are dropped unless a facility has been opened and not yet closed.
      if (canOpenHint) taskHint->ShowAnima(body.Get<int>(0));
      break;
    // The first half of a camera reset: the interface leaves, and 0.3 seconds later the camera is
    // told to move. The second half waits for ResetMoveCameraFinish.
    case MessageName::ResetAction:
      mainUiAnima->Play(kLeaveClip);
      Delay(kLeaveSeconds, [this] { ResetUICamera(); });
      break;
    case MessageName::ResetMoveCameraFinish:
      mainUiAnima->Play(kReturnClip);
      Delay(kReturnSeconds, [this] { OpenRestHintView(); });
      break;
    // Nothing is scheduled here; the interface stays away until a GuideComplete message plays the
    // return clip.
    case MessageName::OpenNotForceGuide: mainUiAnima->Play(kLeaveClip); break;
    default:  // One of the tutorial's follow-up steps is over.
      mainUiAnima->Play(kReturnClip);
      // The idle loop waits 0.8 seconds, because starting it at once would replace the return
      // clip.
      Delay(kReturnSeconds, [this] { PlayRedLoopAnima(); });
  }
}

void MainView::OnFacilityWindowClosed() {
  // Cleared along with packing up the hint, so that a task completed later does not open it again
  // over the main screen.
  canOpenHint = false;
  taskHint->PackUp();
  ShowMoveInAnima();
}

void MainView::ShowMoveInAnima() {
  // The tasks fade rather than slide, and take 0.3 seconds to appear but 0.2 to vanish.
  tasksContent->GetOrAdd<TweenAlpha>().Run(0, 1, kTasksFadeInSeconds);
  kBuffGridSlide.In(*buffGridContent);
  kRightSlide.In(*rightAnimaContent);
  kLeftSlide.In(*leftAnimaContent);
}

void MainView::ShowMoveOutAnima() {
  tasksContent->GetOrAdd<TweenAlpha>().Run(1, 0, kPanelSlideSeconds);
  kBuffGridSlide.Out(*buffGridContent);
  kRightSlide.Out(*rightAnimaContent);
  kLeftSlide.Out(*leftAnimaContent);
}

void MainView::ResetUICamera() { MessageManager::Instance().SendMessage(MessageName::ResetMoveCamera); }

void MainView::OpenRestHintView() {
  // The idle loop resumes before the window opens, so the main screen is already back in its
  // resting state behind it.
  PlayRedLoopAnima();
  GameUIUtils::ShowWindow(WindowID::RestSucessHinkView);
}

void MainView::PlayRedLoopAnima() { mainUiAnima->Play(kIdleClip); }

}  // namespace seafront
