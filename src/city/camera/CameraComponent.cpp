/*
 * Steers the camera by messages and checks on each update whether a glide is under way. Task
 * messages and view changes set the position at once, the fly-in runs as a tween, and a new
 * building sets targetPos, which the updates then approach step by step. Arrival clears the target
 * and is announced by a message. The traffic jam sound is adjusted on each update too, from the
 * camera's current distance to the toll position.
 */
#include "city/camera/CameraComponent.h"

#include "city/buildings/BuildingManager.h"
#include "city/buildings/CityManager.h"
#include "city/hotel/HotelManager.h"
#include "city/map/Blocks.h"
#include "city/traffic/CarManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/time/GameTimeManager.h"
#include "core/time/TimeUtils.h"
#include "core/wallet/GameDataManager.h"
#include "platform/base/Lists.h"
#include "screens/tutorial/GuideManager.h"
#include "ui/sound/AudioClipType.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/GameUIUtils.h"
#include "ui/windows/WindowID.h"

namespace seafront {
namespace {

constexpr Vec2 kFlyInStart{-1700, -720};
constexpr float kFlyInSeconds = 2;
constexpr float kUnlockGlideStep = 50;
constexpr float kUnlockGlideArrival = 10;
constexpr float kRateRecordDelay = 2.6F;
constexpr Vec2 kTollPos{-500, -600};
constexpr float kJamLoudestWithin = 200;
constexpr float kJamSilentBeyond = 1000;

}  // namespace

void CameraComponent::OnComponentUpdate() {
  PlayTrafficJam();
  if (!targetPos) return;
  Object().SetPosition(MoveTowards(Object().Position(), *targetPos, kUnlockGlideStep));
  if (Distance(Object().Position(), *targetPos) > kUnlockGlideArrival) return;
  // Cleared before the message goes out, so each glide reports its arrival once and later updates
  // leave the camera alone.
  targetPos.reset();
  MessageManager::Instance().SendMessage(MessageName::UnlockBuildingCameraMoveOver);
}

// HandleMessage has a case for each of these names; a new message needs an entry in both places.
std::vector<MessageName> CameraComponent::AddMessage() {
  using enum MessageName;
  return {ResetMoveCamera,           ResetMoveCameraBegin,    UnlockNewBuildingAction, BuildingChangeAction,
          UpdateBuildingShowPostion, TaskMoveCameraToBuiling, TaskMoveCameraToBlock,   TaskMoveCameraToVendingMachine};
}

void CameraComponent::HandleMessage(const MessageBody& body) {
  const auto sight = [](size_t index) { return InstanceManager::BuildingManager().CameraShowPots().at(index); };
  switch (body.name) {
    case MessageName::ResetMoveCamera: return Object().SetPosition(kFlyInStart);
    case MessageName::ResetMoveCameraBegin: return FlyIn();
    case MessageName::UnlockNewBuildingAction: return GlideToNewBuilding(Blocks::NamedIn(body));
    case MessageName::BuildingChangeAction:
    case MessageName::UpdateBuildingShowPostion: return UpdatePositionByView(Blocks::NamedIn(body));
    case MessageName::TaskMoveCameraToBuiling: return JumpForTask(sight(Blocks::IndexOf(Blocks::NamedIn(body))));
    case MessageName::TaskMoveCameraToBlock:
      // The count of buildings in the block, less one, is the index of its last building's view: 6
      // buildings lead to index 5.
      return JumpForTask(sight(InstanceManager::CityManager().GetCityCanBuildNum(body.Get<int>(0)) - 1));
    case MessageName::TaskMoveCameraToVendingMachine: return JumpForTask(body.Get<Vec2>(0));
    default: return;
  }
}

void CameraComponent::PlayTrafficJam() const {
  SoundManager& sound = SoundManager::Instance();
  if (InstanceManager::CarManager().Chocking() && InstanceManager::HotelManager().IsFull()) {
    // The clamp keeps the volume between 0 and 1: full up to a distance of 200, half at 600,
    // silent from 1000 on.
    const float distance = std::clamp(Distance(Object().Position(), kTollPos), kJamLoudestWithin, kJamSilentBeyond);
    sound.PlayLoop1(AudioClipType::Trafficjam, (kJamSilentBeyond - distance) / (kJamSilentBeyond - kJamLoudestWithin));
  } else if (sound.OpenChockingLoopVideo()) {
    sound.StopLoop(AudioClipType::Trafficjam);
  }
}

void CameraComponent::FlyIn() {
  tp->SetOnFinished([] { MessageManager::Instance().SendMessage(MessageName::ResetMoveCameraFinish); });
  tp->Run(kFlyInStart, {0, 0}, kFlyInSeconds);
}

// Glides once per building, and the saved list carries that over to later sessions. The Restaurant
// never gets a glide.
void CameraComponent::GlideToNewBuilding(BuildingType type) {
  std::vector<BuildingType> shown = CommonDataHandler::Instance().HaveShowBuildEffectList();
  if (type == BuildingType::Restaurant || Contains(shown, type)) return;
  if (type == BuildingType::Bar) InstanceManager::BuildingManager().SynchronousBuildingPotData();
  targetPos = InstanceManager::BuildingManager().CameraShowPots().at(Blocks::IndexOf(type));
  GameDataManager::Instance().IsCanMove = false;
  // Noted when the glide starts, not when it ends, so a repeated message for this building does
  // not start it again.
  shown.push_back(type);
  CommonDataHandler::Instance().SetHaveShowBuildEffectList(shown);
  Delay(kRateRecordDelay, ShowRateUsView);
}

// Follows the view only until the triggered guides are complete; after that these messages leave
// the camera where it is.
void CameraComponent::UpdatePositionByView(BuildingType facility) {
  if (CommonDataHandler::Instance().CurrentCompleteTriggleGuideIndex() >= GuideManager::kAllSteps) return;
  Object().SetPosition(InstanceManager::BuildingManager().BuildingShowPos().at(Blocks::IndexOf(facility)));
}

void CameraComponent::JumpForTask(Vec2 place) {
  Object().SetPosition(place);
  MessageManager::Instance().SendMessage(MessageName::TaskMoveCameraSynchronizePostion);
}

// Only notes that this block has had its chance to ask for a rating; no window opens.
void CameraComponent::ShowRateUsView() {
  CommonDataHandler& data = CommonDataHandler::Instance();
  const std::int64_t now = GameTimeManager::Instance().CurrentUtcSeconds();
  // Zero means that no time has been stored, so it must not be compared as a day.
  const bool wasAskedToday =
      data.OpenRateUsViewTimetemp() != 0 && TimeUtils::IsSameDay(data.OpenRateUsViewTimetemp(), now);
  // Nothing is noted on the day of the first login, after a rating, or twice on the day of the
  // stored time.
  if (TimeUtils::IsSameDay(data.FirstLoginTime(), now) || data.HasBeenEvaluated() || wasAskedToday) return;
  std::vector<int> cities = data.HaveShowRateUpViewCityIdList();
  // If another window is on top, the block is not noted, so a later new building in the same block
  // gets another try.
  if (GameUIUtils::GetCurrentTopWindow() != WindowID::MainView || Contains(cities, data.CurrentCityId())) return;
  cities.push_back(data.CurrentCityId());
  data.SetHaveShowRateUpViewCityIdList(cities);
}

}  // namespace seafront
