/*
 * Finds nodes in object trees and arranges the panels that decide drawing order. The depth and
 * sorting order queries rest on one stable sort, with the lowest panel first, and the setters walk
 * the same sorted lists to place a window at a given base. `AddColliderBgToTarget` combines the
 * name search with the lowest panel to place a touch blocker in a window.
 */
#include "ui/windows/GameUtility.h"

#include "platform/base/Screen.h"
#include "platform/input/Collider.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ParticleSystem.h"
#include "platform/widgets/Sprite.h"

namespace seafront::inline View::inline UIFrameWork {
namespace {

constexpr const char* kBlockerHolderName = "WindowBg";
constexpr const char* kBlockerName = "WindowColliderBg(Cool)";
constexpr float kBlockerScreens = 1.5F;
constexpr float kBlockerAlpha = 0.6F;
constexpr int kBlockerDepth = -5;

template <class T>
std::vector<T*> SortedBy(std::vector<T*> items, auto key) {
  // Ties must keep their tree order, because `SetTargetMinPanelDepth` turns list positions into
  // depths.
  std::ranges::stable_sort(items, {}, key);
  return items;
}

}  // namespace

Node* GameUtility::FindDeepChild(Node& root, std::string_view name) {
  if (Node* direct = root.Find(name)) return direct;
  for (const auto& child : root.Children()) {
    // A child's whole subtree is searched before its next sibling: A/B/X is found before C/X,
    // though it lies deeper.
    if (Node* found = FindDeepChild(*child, name)) return found;
  }
  return nullptr;
}

void GameUtility::AddChildToTarget(Node& target, Node& child) {
  child.SetParent(&target);
  child.SetScale({1, 1});
  child.SetPosition({0, 0});
  child.SetRotation(0);
}

void GameUtility::ChangeChildLayer(Node& root, int cameraLayer) {
  root.ForEach(Inactive::Include, [cameraLayer](Node& node) { node.SetCameraLayer(cameraLayer); });
}

std::vector<Panel*> GameUtility::GetPanelSorted(Node& root, Inactive inactive) {
  return SortedBy(root.AllInChildren<Panel>(inactive), &Panel::Depth);
}

std::vector<Panel*> GameUtility::GetPanelSortOrder(Node& root, Inactive inactive) {
  return SortedBy(root.AllInChildren<Panel>(inactive), &Panel::SortingOrder);
}

std::vector<ParticleSystem*> GameUtility::GetParticleSystemSortOrder(Node& root, Inactive inactive) {
  auto systems = root.AllInChildren<ParticleSystem>(inactive);
  // The order is optional: an effect with order 0 has one and stays, only an empty value is
  // removed.
  std::erase_if(systems, [](const ParticleSystem* system) { return !system->SortingOrder(); });
  return SortedBy(std::move(systems), &ParticleSystem::SortingOrder);
}

Node* GameUtility::GetPanelDepthMaxMin(Node& root, bool max, Inactive inactive) {
  const auto panels = GetPanelSorted(root, inactive);
  if (panels.empty()) return nullptr;
  return &(max ? panels.back() : panels.front())->Object();
}

int GameUtility::GetMaxTargetDepth(Node& root, Inactive inactive) {
  const auto panels = GetPanelSorted(root, inactive);
  return panels.empty() ? -1 : panels.back()->Depth();
}

int GameUtility::GetMaxTargetSortOrder(Node& root) {
  const auto panels = GetPanelSortOrder(root, Inactive::Skip);
  return panels.empty() ? -1 : panels.back()->SortingOrder();
}

void GameUtility::SetTargetMinPanelDepth(Node& root, int depth) {
  // Gaps and ties are lost: depths 5, 5 and 9 become 100, 101 and 102 for a `depth` of 100.
  for (Panel* panel : GetPanelSorted(root, Inactive::Include)) panel->SetDepth(depth++);
}

void GameUtility::SetTargetMinPanelSortedOrder(Node& root, int order) {
  const auto panels = GetPanelSortOrder(root, Inactive::Include);
  if (panels.empty()) return;
  // Taken before any panel moves. Orders 3, 5 and 8 with an `order` of 20 give a shift of 17,
  // hence 20, 22 and 25, and an effect at 4 goes to 21.
  const int shift = order - panels.front()->SortingOrder();
  for (Panel* panel : panels) panel->SetSortingOrder(panel->SortingOrder() + shift);
  for (ParticleSystem* system : GetParticleSystemSortOrder(root, Inactive::Include)) {
    system->SetSortingOrder(system->SortingOrder().value_or(0) + shift);
  }
}

Node& GameUtility::AddColliderBgToTarget(Node& window, std::string_view maskName, bool isTransparent) {
  // A window that is shown again keeps its first blocker, whatever mask is asked for now.
  if (Node* existing = FindDeepChild(window, kBlockerName)) return *existing;
  Node* holder = FindDeepChild(window, kBlockerHolderName);
  if (holder == nullptr) {
    Node* lowest = GetPanelDepthMaxMin(window, false, Inactive::Include);
    holder = &(lowest != nullptr ? *lowest : window).AddChild(kBlockerHolderName);
  }

  Node& blocker = holder->AddChild(kBlockerName);
  if (!isTransparent) blocker.Add<Sprite>().SetSpriteName(maskName);
  // A transparent blocker has no sprite, so it gets a bare widget here to carry the size and
  // depth.
  auto& widget = blocker.GetOrAdd<Widget>();
  widget.SetSize(Screen::Size() * kBlockerScreens);
  widget.SetDepth(kBlockerDepth);
  blocker.SetAlpha(kBlockerAlpha);
  blocker.Add<Collider>();
  return blocker;
}

}  // namespace seafront::inline View::inline UIFrameWork
