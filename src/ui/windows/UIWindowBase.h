#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "ui/windows/BaseWindowContextData.h"
#include "ui/windows/WindowCoreData.h"
#include "ui/windows/WindowID.h"

namespace seafront::inline View::inline UIFrameWork {

class UIManagerBase;

/// A window as the window manager sees it: something that can be shown, hidden and destroyed.
class UIWindowBase : public Component {
 public:
  using Action = std::function<void()>;
  using BoolDelegate = std::function<bool()>;

  /// Logs an error while the id is `Invaild`.
  WindowID ID() const;
  WindowID PreWindowID() const { return preWindowID; }
  void SetPreWindowID(WindowID id) { preWindowID = id; }
  bool IsLock() const { return isLock; }
  void SetIsLock(bool value) { isLock = value; }
  bool IsShown() const { return isShown; }
  bool CanAddedToBackSeq() const { return windowData.navigationMode == UIWindowNavigationMode::NormalNavigation; }
  bool RefreshBackSeqData() const { return CanAddedToBackSeq(); }
  /// A manager on the window's own object, or null.
  UIManagerBase* GetWindowManager() const;

  /// The lowest panel depth and sorting order that the manager gave the window.
  int MinDepth() const { return minDepth; }
  void SetMinDepth(int value) { minDepth = value; }
  int MinSortOrder() const { return minSortOrder; }
  void SetMinSortOrder(int value) { minSortOrder = value; }

  virtual void ResetWindow() {}
  virtual void ShowWindow(const WindowContext& context);
  /// `action` runs at once, without waiting for the close animation.
  virtual void HideWindow(const Action& action);
  void HideWindowDirectly();
  virtual void DestroyWindow();
  virtual void OnAddColliderBg(Node* /*blocker*/) {}

  /// While the logic answers true, the way back from this window is refused.
  void RegisterReturnLogic(BoolDelegate logic) { returnPreLogic = std::move(logic); }
  bool ExecuteReturnLogic() const { return returnPreLogic && returnPreLogic(); }

  WindowCoreData windowData;

 protected:
  void Awake() override;
  virtual void SetWindowId() = 0;
  virtual void InitWindowOnAwake() {}
  virtual void InitWindowCoreData() {}
  virtual void RealShowWindow(const WindowContext& /*context*/) {}
  virtual void BeforeHideWindow(const Action& finish) { finish(); }
  virtual void BeforeDestroyWindow(const Action& finish) { finish(); }

  WindowID windowID = WindowID::Invaild;

 private:
  void HideObj();

  bool isLock = false;
  bool isShown = false;
  WindowID preWindowID = WindowID::Invaild;
  BoolDelegate returnPreLogic;
  int minDepth = 1;
  int minSortOrder = 1;
};

}  // namespace seafront::inline View::inline UIFrameWork
