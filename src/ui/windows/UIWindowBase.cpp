/*
 * Switches a window's object on and off and destroys it, passing each hide or destroy through a
 * subclass hook that decides when the final step runs.
 */
#include "ui/windows/UIWindowBase.h"

#include "core/base/Debugger.h"
#include "platform/base/EnumNames.h"
#include "ui/windows/UIManagerBase.h"

namespace seafront::inline View::inline UIFrameWork {

WindowID UIWindowBase::ID() const {
  if (windowID == WindowID::Invaild) Debugger::LogError(fmt::format("window id is {}", NameOf(windowID)));
  return windowID;
}

UIManagerBase* UIWindowBase::GetWindowManager() const { return Object().TryGet<UIManagerBase>(); }

void UIWindowBase::ShowWindow(const WindowContext& context) {
  isLock = false;
  isShown = true;
  Object().SetActive(true);
  RealShowWindow(context);
}

void UIWindowBase::HideWindow(const Action& action) {
  HideWindowDirectly();
  if (action) action();
}

void UIWindowBase::HideWindowDirectly() {
  // The hook may call finish later, after a close animation; until then IsShown stays true and the
  // object stays active.
  BeforeHideWindow([this] { HideObj(); });
}

void UIWindowBase::DestroyWindow() {
  BeforeDestroyWindow([this] { Object().Destroy(); });
}

void UIWindowBase::Awake() {
  // Set first, so that ID() already works in the creation hooks.
  SetWindowId();
  InitWindowOnAwake();
}

void UIWindowBase::HideObj() {
  isLock = false;
  isShown = false;
  Object().SetActive(false);
}

}  // namespace seafront::inline View::inline UIFrameWork
