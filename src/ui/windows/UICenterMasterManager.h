#pragma once

#include "ui/windows/UIManagerBase.h"

namespace seafront::inline View::inline UIFrameWork {

/// The game's window manager: makes windows from their templates and stacks them in three layers.
class UICenterMasterManager final : public UIManagerBase {
 public:
  /// Raises when the scene has none.
  static UICenterMasterManager& Instance();
  /// Lifts a window's panels above all others of its layer.
  static void AdjustTargetWindowDepthToTop(UIWindowBase* window);

  void InitWindowManager() override;
  void ShowWindow(WindowID id, const ShowWindowData& showData) override;
  void CloseWindow(WindowID id) override;
  bool PopNavigationWindow() override;
  bool HasShowOtherWindow() const { return HasShowWindow(WindowID::MainView) && dicShownWindows.size() > 1; }
  Node& GetTargetRoot(UIWindowType type) const;

 private:
  void Bind(Fields& fields) override;
  void Awake() override;
  void InitWindowControl() override;
  UIWindowBase* ReadyToShowBaseWindow(WindowID id, const ShowWindowData& showData) override;

  UIWindowBase* CreateWindow(WindowID id);
  void AdjustBaseWindowDepth(UIWindowBase& window) const;
  static void AddColliderBgForWindow(UIWindowBase& window);

  Ref<Node> uiRoot;
  Ref<Node> uiRootMap;
  Ref<Node> normalWindowRoot;
  Ref<Node> popUpWindowRoot;
  Ref<Node> fixedWindowRoot;
};

}  // namespace seafront::inline View::inline UIFrameWork
