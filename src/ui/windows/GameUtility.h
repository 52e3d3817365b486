#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace seafront {
class Panel;
class ParticleSystem;
}  // namespace seafront

namespace seafront::inline View::inline UIFrameWork {

/// Layout operations on whole trees, for the window manager and for windows.
class GameUtility {
 public:
  /// The object at that path under `root`, else under the first child that has one, at any depth; null with none.
  static Node* FindDeepChild(Node& root, std::string_view name);
  template <class T>
  static T* FindDeepChild(Node& root, std::string_view name) {
    Node* found = FindDeepChild(root, name);
    return found != nullptr ? found->TryGet<T>() : nullptr;
  }

  /// Puts `child` under `target`, unscaled, unturned and at its origin.
  static void AddChildToTarget(Node& target, Node& child);
  static void ChangeChildLayer(Node& root, int cameraLayer);

  /// In rising depth, or rising sorting order; equals stay in tree order.
  static std::vector<Panel*> GetPanelSorted(Node& root, Inactive inactive);
  static std::vector<Panel*> GetPanelSortOrder(Node& root, Inactive inactive);
  /// Only those with a sorting order of their own: the others are drawn by their panel.
  static std::vector<ParticleSystem*> GetParticleSystemSortOrder(Node& root, Inactive inactive);
  /// The object of the highest or the lowest panel; null with no panel.
  static Node* GetPanelDepthMaxMin(Node& root, bool max, Inactive inactive);
  /// -1 with no panel.
  static int GetMaxTargetDepth(Node& root, Inactive inactive);
  /// Of the active panels; -1 with none.
  static int GetMaxTargetSortOrder(Node& root);

  /// Gives the panels consecutive depths from `depth` on.
  static void SetTargetMinPanelDepth(Node& root, int depth);
  /// Shifts the panels so that the lowest gets `order`; particle effects keep their offset from their panel.
  static void SetTargetMinPanelSortedOrder(Node& root, int order);
  /// The touch blocker behind a window, made when it has none.
  static Node& AddColliderBgToTarget(Node& window, std::string_view maskName, bool isTransparent);
};

}  // namespace seafront::inline View::inline UIFrameWork
