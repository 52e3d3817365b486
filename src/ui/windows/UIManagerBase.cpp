/*
 * Keeps the books of a window manager: dicAllWindows holds the windows that exist, dicShownWindows
 * those now open, and backSequence the trail back. RealShowWindow records a window as shown and
 * then shows it; hiding takes it out of dicShownWindows alone, while closing destroys it and drops
 * it from both maps. When a navigating window opens over others, ExecuteNavigationLogic stores
 * what was open, and RealPopNavigationWindow later hides that window and brings the stored ones
 * back. ExecuteNavigationLogic has to run before the window is recorded as shown, or the window
 * could be listed among its own return targets.
 */
#include "ui/windows/UIManagerBase.h"

#include "core/base/Debugger.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Lists.h"
#include "platform/base/Runtime.h"

namespace seafront::inline View::inline UIFrameWork {

std::list<WindowID>& UIManagerBase::CurrentLinkedListWindowID() { return Runtime::Get<std::list<WindowID>>(); }

UIWindowBase* UIManagerBase::GetGameWindow(WindowID id) const {
  const auto found = dicAllWindows.find(id);
  return IsWindowInControl(id) && found != dicAllWindows.end() ? found->second.Get() : nullptr;
}

bool UIManagerBase::IsWindowInControl(WindowID id) const { return Contains(managedWindowIds, id); }

WindowID UIManagerBase::GetCurrentShownWindow() const {
  const auto shown = ShownAboveMap();
  return shown.empty() ? WindowID::Invaild : shown.back()->ID();
}

void UIManagerBase::InitWindowManager() {
  dicAllWindows.clear();
  dicShownWindows.clear();
  backSequence.clear();
}

void UIManagerBase::ShowWindowDelay(float seconds, WindowID id, ShowWindowData showData) {
  StopAllRoutines();
  StartRoutine(ShowAfter(seconds, id, std::move(showData)));
}

// showData is taken by value because the coroutine reads it after the wait, when the caller's own
// copy may be gone.
Routine UIManagerBase::ShowAfter(float seconds, WindowID id, ShowWindowData showData) {
  co_await Seconds(seconds);
  ShowWindow(id, showData);
}

void UIManagerBase::ShowWindowForOtherWindowManager(WindowID id, const ShowWindowData& showData) {
  UIWindowBase* window = GetGameWindow(id);
  if (window == nullptr || HasShowWindow(id)) return;
  if (window->ID() == id) return RealShowWindow(*window, id, showData);
  Debugger::LogError(
      fmt::format("[UIRankManager BaseWindowId :{} != shownWindowId :{}]", NameOf(window->ID()), NameOf(id)));
}

void UIManagerBase::RealShowWindow(UIWindowBase& window, WindowID id, const ShowWindowData& showData) {
  dicShownWindows[id] = window;
  MoveNavigationTo(window);
  // Removing first keeps one entry per id: with [A, B], showing B gives [B, A].
  CurrentLinkedListWindowID().remove(id);
  CurrentLinkedListWindowID().push_front(id);
  window.ShowWindow(showData.contextData);
}

void UIManagerBase::CheckDirectlyHide(WindowID id, const Action& onComplete) {
  if (!IsWindowInControl(id) || !HasShowWindow(id)) return;
  const Ref<UIWindowBase> window = dicShownWindows.at(id);
  // Without waiting, onComplete runs first, while the window still counts as shown; otherwise
  // HideWindow runs it. The empty action passed in the first case keeps it from running twice.
  if (!isNeedWaitHideOver && onComplete) onComplete();
  window->HideWindow(isNeedWaitHideOver ? onComplete : Action());
  dicShownWindows.erase(id);
}

void UIManagerBase::HideAllShownWindow(bool includeFixed) {
  // Walks a copy, since erasing from dicShownWindows would upset a loop over the map itself.
  for (const auto& [id, window] : Windows(dicShownWindows)) {
    if (!includeFixed && window->windowData.windowType == UIWindowType::Fixed) continue;
    window->HideWindowDirectly();
    dicShownWindows.erase(id);
  }
}

void UIManagerBase::CloseWindow(WindowID id) {
  // A hidden window is not in dicShownWindows, so it is left alone here; ClearAllWindow destroys
  // hidden ones too.
  if (!HasShowWindow(id)) return;
  const Ref<UIWindowBase> window = dicShownWindows.at(id);
  window->DestroyWindow();
  dicShownWindows.erase(id);
  dicAllWindows.erase(id);
  CurrentLinkedListWindowID().remove(id);
}

void UIManagerBase::ClearAllWindow() {
  for (const auto& [id, window] : Windows(dicAllWindows)) {
    window->DestroyWindow();
    CurrentLinkedListWindowID().remove(id);
  }
  // The qualified call bypasses a subclass's override and just empties the two maps and the trail;
  // managedWindowIds stays.
  UIManagerBase::InitWindowManager();
}

std::vector<UIWindowBase*> UIManagerBase::ShownAboveMap() const {
  std::vector<UIWindowBase*> shown;
  for (const auto& [id, window] : dicShownWindows) {
    if (window->windowData.windowType != UIWindowType::Fixed) shown.push_back(window.Get());
  }
  // Windows of equal depth keep the order of dicShownWindows: depths 20, 10, 10 for A, B, C give
  // B, C, A.
  std::ranges::stable_sort(shown, {}, &UIWindowBase::MinDepth);
  return shown;
}

void UIManagerBase::MoveNavigationTo(UIWindowBase& window) {
  if (window.CanAddedToBackSeq()) lastNavigationWindow = std::exchange(curNavigationWindow, window);
}

void UIManagerBase::ExecuteNavigationLogic(UIWindowBase& window, const ShowWindowData& showData) {
  if (window.RefreshBackSeqData()) {
    RefreshBackSequenceData(window, showData);
  } else if (window.windowData.showMode == UIWindowShowMode::HideOtherWindow) {
    HideAllShownWindow(false);
  }
  // Clearing comes last, so it also drops the entry that RefreshBackSequenceData may just have
  // added.
  if (window.windowData.forceClearNavigation || showData.forceClearBackSeqData) {
    ClearBackSequence();
  } else if (showData.checkNavigation) {
    CheckBackSequenceData(window);
  }
}

void UIManagerBase::RefreshBackSequenceData(UIWindowBase& target, const ShowWindowData& showData) {
  if (dicShownWindows.empty()) return;
  NavigationData entry{.hideTargetWindow = target};
  // The ids are gathered before HideAllShownWindow takes these windows out of dicShownWindows.
  for (const UIWindowBase* window : ShownAboveMap()) entry.backShowTargets.push_back(window->ID());
  if (target.windowData.showMode != UIWindowShowMode::DoNothing) HideAllShownWindow(false);
  if (target.CanAddedToBackSeq() && !showData.ignoreAddNavData) backSequence.push_back(std::move(entry));
}

void UIManagerBase::CheckBackSequenceData(const UIWindowBase& window) {
  if (!window.RefreshBackSeqData() || backSequence.empty()) return;
  const Ref<UIWindowBase> target = backSequence.back().hideTargetWindow;
  if (!target) return Debugger::LogError("Back data hide target window is null!");
  if (target->ID() != window.ID()) ClearBackSequence();
}

bool UIManagerBase::RealPopNavigationWindow() {
  if (backSequence.empty()) {
    if (!curNavigationWindow) return false;
    if (PopUpWindowManager(*curNavigationWindow)) return true;
    const WindowID previous = curNavigationWindow->PreWindowID();
    if (previous == WindowID::Invaild) return false;
    HideWindow(curNavigationWindow->ID(), [this, previous] { ShowWindow(previous, {.executeNavLogic = false}); });
    return false;
  }

  // A copy, because ExectuteBackSeqData pops this entry off backSequence and then still reads its
  // targets.
  const NavigationData entry = backSequence.back();
  const WindowID target = entry.hideTargetWindow->ID();
  // The step is taken only while its window is topmost. That window's own manager gets the first
  // try; if it pops something, the entry stays for the next time.
  if (GetCurrentShownWindow() != target) return false;
  if (!PopUpWindowManager(*entry.hideTargetWindow)) HideWindow(target, [&] { ExectuteBackSeqData(entry); });
  return true;
}

void UIManagerBase::ExectuteBackSeqData(const NavigationData& entry) {
  if (!backSequence.empty()) backSequence.pop_back();
  for (const WindowID id : entry.backShowTargets) ShowWindowForNavigation(id);
  // Targets are stored lowest first, so the last one is topmost and becomes the current navigation
  // window, unless it has been closed meanwhile.
  UIWindowBase* highest = entry.backShowTargets.empty() ? nullptr : GetGameWindow(entry.backShowTargets.back());
  if (highest != nullptr) MoveNavigationTo(*highest);
}

void UIManagerBase::ShowWindowForNavigation(WindowID id) {
  UIWindowBase* window = GetGameWindow(id);
  if (window == nullptr || HasShowWindow(id)) return;
  dicShownWindows[id] = window;
  window->ShowWindow(nullptr);
}

void UIManagerBase::DealWithNavigationWhenPopWindow() {
  for (const WindowID id : managedWindowIds) {
    UIWindowBase* window = HasShowWindow(id) ? GetGameWindow(id) : nullptr;
    if (window == nullptr || !window->CanAddedToBackSeq() || window->IsLock()) continue;
    return backSequence.push_back({.hideTargetWindow = window});
  }
}

bool UIManagerBase::PopUpWindowManager(const UIWindowBase& window) {
  UIManagerBase* own = window.GetWindowManager();
  return own != nullptr && own->PopNavigationWindow();
}

}  // namespace seafront::inline View::inline UIFrameWork
