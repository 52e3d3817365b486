#pragma once

#include <concepts>
#include <map>
#include <string>

#include "ui/windows/BaseWindowContextData.h"
#include "ui/windows/WindowID.h"

namespace seafront {

/// The only way in which the game opens and closes windows.
class GameUIUtils {
 public:
  using ObjectsByName = std::map<std::string, Ref<Node>, std::less<>>;

  static void ShowWindow(WindowID id, WindowContext context = nullptr) { ToShowWindow(id, std::move(context)); }
  template <std::derived_from<BaseWindowContextData> Context>
  static void ShowWindow(WindowID id, Context context) {
    ToShowWindow(id, std::make_shared<Context>(std::move(context)));
  }
  /// Announces `OnWindowShow` even when the manager refuses the request.
  static void ToShowWindow(WindowID id, WindowContext context = nullptr);
  /// Does and announces nothing for a window that is not open.
  static void CloseWindow(WindowID id);
  static void HideWindow(WindowID id);

  static bool HasShowWindow(WindowID id);
  /// Whether the main screen is open, and not alone.
  static bool HasShowOtherWindow();
  /// The most recently shown window that is still open; `Invaild` with none.
  static WindowID GetCurrentTopWindow();

  /// The root and all below it; of two objects with one name, the later one counts.
  static ObjectsByName CollectAllObjects(Node& root);
};

}  // namespace seafront
