/*
 * Builds the long-lived objects of a run once, when the first GameController wakes. Awake checks
 * and sets the flag in InitState, makes its own object persistent, and then adds the services and
 * the sound manager.
 */
#include "app/GameController.h"

#include "app/GameManager.h"
#include "app/InitState.h"
#include "core/save/CommonDataHandler.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/OutsideServices.h"
#include "screens/offline/OfflineViewManager.h"
#include "services/analytics/AdjustHelper.h"
#include "ui/resources/ResourcePool.h"
#include "ui/sound/SoundManager.h"

namespace seafront::inline GameExcution {

void GameController::Awake() {
  // The flag is set right after this check, so a controller that wakes later, say after a scene is
  // loaded again, leaves before it adds a second set of services.
  if (InitState::IsInit()) return Object().Destroy();
  InitState::SetIsInit();
  Object().SetPersistent();
  controller = Scene::FindOrCreate("GameController");
  // AddService parents each object to this node, so the node must be found or created first.
  AddService<MainThreadDispatcher>("MainThreadDispatcher");
  AddService<GameManager>("GameManager");
  StartAttribution();
  AddSoundManager();
  AddService<OfflineViewManager>("OfflineViewManager");
}

template <class T>
void GameController::AddService(const std::string& name) {
  Node& object = Scene::FindOrCreate(name);
  object.SetParent(&*controller);
  object.Add<T>();
  object.SetPersistent();
}

void GameController::StartAttribution() {
  AdjustHelper::Instance().Init();
  OutsideServices::Current().attribution.RequestAdvertisingId(
      [](const std::string& id) { CommonDataHandler::Instance().SetGoogleAdvertiseId(id); });
}

void GameController::AddSoundManager() {
  const std::vector<SoundManager*> placed = Scene::FindAll<SoundManager>();
  const Template* source = ResourcePool::Instance().LoadSoundManager();
  // The template matters only when the scene holds no sound manager; one already placed is used as
  // it is.
  if (placed.empty() && source == nullptr) Raise("the sound manager's template is missing");
  Node& object = placed.empty() ? source->Instantiate() : placed.front()->Object();
  object.SetName("SoundManager");
  object.SetPersistent();
}

}  // namespace seafront::inline GameExcution
