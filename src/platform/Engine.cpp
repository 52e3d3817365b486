/*
 * Registers the platform's component types, loads scenes and drives each frame in a fixed order.
 * Time, downloads and input come first, then the scene's updates, jobs and animations, and finally
 * destruction and saving. Apart from the runtime, the state used here is the time not yet spent on
 * fixed steps, which passes from frame to frame.
 */
#include "platform/Engine.h"

#include "platform/animation/AnimationComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Error.h"
#include "platform/controls/ControlComponents.h"
#include "platform/input/Input.h"
#include "platform/input/InputComponents.h"
#include "platform/localization/LocalizationComponents.h"
#include "platform/navigation/NavigationMap.h"
#include "platform/net/Downloader.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/templates/ComponentTypes.h"
#include "platform/templates/Template.h"
#include "platform/widgets/WidgetComponents.h"

namespace seafront {

Engine::Engine(const Host& host) : runtime(host) {
  auto& types = ComponentTypes::Current();
  types.Add<AudioSource>("AudioSource");
  types.Add<Camera>("Camera");
  types.Add<ScreenRoot>("ScreenRoot");
  types.Add<NavigationMap>("NavigationMap");
  RegisterAnimationComponents(types);
  RegisterWidgetComponents(types);
  RegisterInputComponents(types);
  RegisterControlComponents(types);
  RegisterLocalizationComponents(types);
}

// Components may use the run's other objects while they go, so the scene goes first.
Engine::~Engine() { Scene::Current().Clear(); }

void Engine::LoadScene(std::string_view path) {
  const Template* scene = Template::Load(path);
  // Checked before the old scene is unloaded, so that a wrong path does not cost the running one.
  if (scene == nullptr) Raise("the scene {} is missing", path);
  Scene::Current().Unload();
  scene->InstantiateChildren();
}

void Engine::Frame(float seconds) {
  Scene& scene = Scene::Current();
  Runtime::Get<Time>().Advance(seconds);
  if (Downloader* downloader = Runtime::GetHost().downloader) downloader->Poll();
  Input::Current().Process();
  // Time shorter than a step is carried over. If the step were 0.02, a frame of 0.05 would run two
  // steps and leave 0.01 for the next; a very short frame may run none.
  for (unsteppedTime += seconds; unsteppedTime >= Time::kFixedStep; unsteppedTime -= Time::kFixedStep) {
    scene.RunFixedUpdates();
  }
  // Sets up what was made since the last frame before its first update.
  scene.RunFirstFrameHooks();
  scene.RunUpdates();
  scene.RunJobs();
  scene.RunAnimations();
  // What this frame made is set up before it is first drawn, so that it never shows its template's bare state.
  scene.RunFirstFrameHooks();
  scene.RunDestruction();
  Runtime::GetHost().store->CommitIfFlushed();
}

void Engine::SetFocus(bool focused) { Scene::Current().NotifyFocus(focused); }

void Engine::Quit() {
  // Told first, so that whatever the scene still stores on quitting is part of the commit.
  Scene::Current().NotifyQuit();
  Runtime::GetHost().store->Commit();
}

}  // namespace seafront
