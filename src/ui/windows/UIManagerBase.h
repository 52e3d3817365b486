#pragma once

#include <list>
#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include "ui/windows/UIWindowBase.h"

namespace seafront::inline View::inline UIFrameWork {

/// The options of one request to show a window.
struct ShowWindowData {
  bool forceResetWindow = false;
  bool forceClearBackSeqData = false;
  WindowContext contextData;
  bool executeNavLogic = true;
  bool checkNavigation = false;
  bool ignoreAddNavData = false;
};

/// One step of the way back: closing the hide target shows these windows again, lowest first.
struct NavigationData {
  Ref<UIWindowBase> hideTargetWindow;
  std::vector<WindowID> backShowTargets;
};

/// The bookkeeping of a window manager: which windows exist, which are open, and the way back through those that hid
/// others. Making and placing windows is left to the subclass.
class UIManagerBase : public Component {
 public:
  using Action = UIWindowBase::Action;

  /// The open windows, the most recently shown first.
  static std::list<WindowID>& CurrentLinkedListWindowID();

  /// A window that exists, shown or hidden; else null.
  virtual UIWindowBase* GetGameWindow(WindowID id) const;
  template <class T>
  T* GetGameWindowScript(WindowID id) const {
    return dynamic_cast<T*>(GetGameWindow(id));
  }
  bool IsWindowInControl(WindowID id) const;
  void AddWindowInControl(WindowID id) { managedWindowIds.push_back(id); }
  bool HasShowWindow(WindowID id) const { return dicShownWindows.contains(id); }
  /// The highest open window that is not of the fixed layer; `Invaild` with none.
  virtual WindowID GetCurrentShownWindow() const;
  size_t BackSequenceLength() const { return backSequence.size(); }

  virtual void InitWindowManager();
  virtual void ShowWindow(WindowID /*id*/, const ShowWindowData& /*showData*/) {}
  /// Replaces any earlier delayed request.
  virtual void ShowWindowDelay(float seconds, WindowID id, ShowWindowData showData);
  /// Shows a hidden window on behalf of a window that carries a manager of its own.
  void ShowWindowForOtherWindowManager(WindowID id, const ShowWindowData& showData);
  virtual void HideWindow(WindowID id, const Action& onComplete) { CheckDirectlyHide(id, onComplete); }
  void HideAllShownWindow(bool includeFixed);
  virtual void CloseWindow(WindowID id);
  virtual void ClearAllWindow();
  virtual void ResetAllInControlWindows() {}

  virtual bool PopNavigationWindow() { return false; }
  virtual void DealWithNavigationWhenPopWindow();
  void ClearBackSequence() { backSequence.clear(); }

 protected:
  using Windows = tsl::ordered_map<WindowID, Ref<UIWindowBase>>;

  virtual void InitWindowControl() = 0;
  virtual UIWindowBase* ReadyToShowBaseWindow(WindowID /*id*/, const ShowWindowData& /*showData*/) { return nullptr; }
  virtual void RealShowWindow(UIWindowBase& window, WindowID id, const ShowWindowData& showData);

  void ExecuteNavigationLogic(UIWindowBase& window, const ShowWindowData& showData);
  bool RealPopNavigationWindow();

  Windows dicAllWindows;
  Windows dicShownWindows;
  std::vector<NavigationData> backSequence;
  Ref<UIWindowBase> curNavigationWindow;
  Ref<UIWindowBase> lastNavigationWindow;
  bool isNeedWaitHideOver = false;
  std::vector<WindowID> managedWindowIds;

 private:
  static bool PopUpWindowManager(const UIWindowBase& window);

  Routine ShowAfter(float seconds, WindowID id, ShowWindowData showData);
  void CheckDirectlyHide(WindowID id, const Action& onComplete);
  /// The open windows that are not of the fixed layer, lowest first.
  std::vector<UIWindowBase*> ShownAboveMap() const;
  void MoveNavigationTo(UIWindowBase& window);
  void RefreshBackSequenceData(UIWindowBase& target, const ShowWindowData& showData);
  void CheckBackSequenceData(const UIWindowBase& window);
  void ExectuteBackSeqData(const NavigationData& entry);
  void ShowWindowForNavigation(WindowID id);
};

}  // namespace seafront::inline View::inline UIFrameWork
