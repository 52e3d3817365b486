#pragma once

namespace seafront::inline View::inline UIFrameWork {

/// A window's layer. The fixed one is drawn with the city map.
enum class UIWindowType { Normal = 0, Fixed = 1, PopUp = 2 };

/// What is put behind a window: nothing, an invisible touch blocker, or a dark one.
enum class UIWindowColliderMode { None = 0, Normal = 1, WithBg = 2 };

/// `DestoryOtherWindow` also only hides the others.
enum class UIWindowShowMode { DoNothing = 0, HideOtherWindow = 1, DestoryOtherWindow = 2 };

enum class UIWindowNavigationMode { IgnoreNavigation = 0, NormalNavigation = 1 };

/// How the window manager treats one window.
struct WindowCoreData {
  bool forceClearNavigation = false;
  UIWindowType windowType = UIWindowType::Normal;
  UIWindowShowMode showMode = UIWindowShowMode::DoNothing;
  UIWindowColliderMode colliderMode = UIWindowColliderMode::None;
  UIWindowNavigationMode navigationMode = UIWindowNavigationMode::IgnoreNavigation;
};

}  // namespace seafront::inline View::inline UIFrameWork
