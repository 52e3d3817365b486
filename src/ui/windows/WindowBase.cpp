#include "ui/windows/WindowBase.h"

#include "platform/templates/Fields.h"
#include "ui/adaptation/TopCommonView.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/WindowAnimation.h"

namespace seafront {

void WindowSettings::Bind(Fields& fields) {
  fields.Required("_WindowID", windowID);
  fields.Optional("OpenWindowAnima", openWindowAnima);
  fields.Optional("CloseWindowAnima", closeWindowAnima);
  fields.Optional("_WindowType", windowType);
  fields.Optional("_ColliderMode", colliderMode);
}

void WindowBase::OnDestroyWindow() { SoundManager::Instance().PlayOneShot(AudioClipType::Page_Close, 1, false); }

void WindowBase::ShowOpenWindowAnima() {
  auto* animation = Settings().openWindowAnima ? Object().InChildren<WindowAnimation>() : nullptr;
  if (animation != nullptr) animation->PlayOpenWindowAnim();
}

void WindowBase::ShowCloseWindowAnima(bool destroy, Action finish) {
  auto endStep = [this, destroy, finish = std::move(finish)] {
    // A close hook that fails must not leave the window on screen for good.
    if (destroy) Object().Guard([this] { OnDestroyWindow(); });
    subscription.Remove();
    StopAllRoutines();
    finish();
  };
  auto* animation = Settings().closeWindowAnima ? Object().InChildren<WindowAnimation>() : nullptr;
  animation != nullptr ? animation->PlayCloseWindowAnim(std::move(endStep)) : endStep();
}

UIWindowBase::Action WindowBase::Closer() const {
  return [id = ID()] { GameUIUtils::CloseWindow(id); };
}

void WindowBase::SetWindowId() { windowID = Settings().windowID; }

void WindowBase::InitWindowOnAwake() {
  InitWindowCoreData();
  OnCreatWindow();
  notifyList = AddMessage();
  Listen();
}

void WindowBase::InitWindowCoreData() {
  windowData.windowType = Settings().windowType;
  windowData.colliderMode = Settings().colliderMode;
  allObjects = GameUIUtils::CollectAllObjects(Object());
}

void WindowBase::RealShowWindow(const WindowContext& context) {
  if (auto* topBar = Object().InChildren<TopCommonView>()) topBar->AdjustScreen(Settings().windowID);
  if (isInitDone) {
    Listen();
    OnWindowHideShow(context);
  } else {
    OnShowWindow(context);
    isInitDone = true;
  }
  // The hook may have closed the window; opening it now would cut that close short of its end step.
  if (!isClosing) ShowOpenWindowAnima();
}

// A window that is on its way out takes no more taps, so that nothing in it is paid or charged twice.
void WindowBase::BeforeDestroyWindow(const Action& finish) {
  isClosing = true;
  Object().ForEach(Inactive::Include, [](Node& node) { node.Listeners() = {}; });
  ShowCloseWindowAnima(true, finish);
}

void WindowBase::Update() {
  if (isInitDone) OnWindowUpdate();
}

void WindowBase::Listen() {
  subscription.Register(notifyList, [this](const MessageBody& body) { HandleMessage(body); });
}

}  // namespace seafront
