/*
 * Opens and closes windows in three layers, each with its own root and lowest depth. `ShowWindow`
 * prepares a window through `ReadyToShowBaseWindow`, which finds or creates it, places it above
 * its layer and gives it a blocker; only then is it really shown. `CloseWindow` goes through the
 * back sequence when the window is on top of it, and closes directly otherwise. `Awake` must come
 * first, since it registers the instance and fills in the layer roots that `GetTargetRoot`
 * dereferences.
 */
#include "ui/windows/UICenterMasterManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/base/Debugger.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Runtime.h"
#include "platform/templates/Fields.h"
#include "platform/templates/Template.h"
#include "ui/windows/GameUtility.h"
#include "ui/windows/UIResourceDefine.h"

namespace seafront::inline View::inline UIFrameWork {
namespace {

// The lowest panel depth of each layer, which is also its lowest sorting order.
constexpr int normalWindowDepth = 2;
constexpr int fixedWindowDepth = 100;
constexpr int popUpWindowDepth = 150;
/// The gap between the sorting orders of two windows, which leaves room for their particle effects.
constexpr int SortOrderBuffer = 20;
constexpr std::string_view kMaskSprite = "Mask02";

/// An id without an entry in `UIResourceDefine` would otherwise be refused in silence.
void ReportUncontrolled(WindowID id) {
  Debugger::LogError(fmt::format("## Current UI Manager has no control power of {}", NameOf(id)));
}

int LowestOf(UIWindowType layer) {
  if (layer == UIWindowType::Normal) return normalWindowDepth;
  return layer == UIWindowType::Fixed ? fixedWindowDepth : popUpWindowDepth;
}

}  // namespace

UICenterMasterManager& UICenterMasterManager::Instance() { return *Runtime::Get<Ref<UICenterMasterManager>>(); }

void UICenterMasterManager::AdjustTargetWindowDepthToTop(UIWindowBase* window) {
  if (window == nullptr) return;
  Node& root = Instance().GetTargetRoot(window->windowData.windowType);
  // Hidden panels count here and the pop-up floor applies whatever the layer: a highest depth of
  // 40 gives 150, one of 160 gives 161.
  const int depth = std::max(1 + GameUtility::GetMaxTargetDepth(root, Inactive::Include), popUpWindowDepth);
  GameUtility::SetTargetMinPanelDepth(window->Object(), depth);
  window->SetMinDepth(depth);
}

void UICenterMasterManager::InitWindowManager() {
  UIManagerBase::InitWindowManager();
  InitWindowControl();
  isNeedWaitHideOver = true;
  uiRoot->SetPersistent();
  uiRootMap->SetPersistent();
  // Roots missing from the template are made here, so that `GetTargetRoot` finds all three. Fixed
  // windows hang under the map's root, the other two layers under `uiRoot`.
  if (!fixedWindowRoot) fixedWindowRoot = uiRootMap->AddChild("UIFixedWidowRoot");
  if (!popUpWindowRoot) popUpWindowRoot = uiRoot->AddChild("UIPopUpWindowRoot");
  if (!normalWindowRoot) normalWindowRoot = uiRoot->AddChild("UINormalWindowRoot");
}

void UICenterMasterManager::ShowWindow(WindowID id, const ShowWindowData& showData) {
  if (UIWindowBase* window = ReadyToShowBaseWindow(id, showData)) RealShowWindow(*window, id, showData);
}

void UICenterMasterManager::CloseWindow(WindowID id) {
  if (!IsWindowInControl(id)) return ReportUncontrolled(id);
  if (!HasShowWindow(id)) return;
  if (!backSequence.empty() && backSequence.back().hideTargetWindow == dicShownWindows.at(id)) {
    PopNavigationWindow();
  } else {
    UIManagerBase::CloseWindow(id);
  }
}

bool UICenterMasterManager::PopNavigationWindow() {
  // A window that returns true here stops the pop, which also holds for a `CloseWindow` that came
  // this way.
  const bool vetoed = curNavigationWindow && curNavigationWindow->ExecuteReturnLogic();
  return !vetoed && RealPopNavigationWindow();
}

Node& UICenterMasterManager::GetTargetRoot(UIWindowType type) const {
  switch (type) {
    case UIWindowType::Normal: return *normalWindowRoot;
    case UIWindowType::Fixed: return *fixedWindowRoot;
    case UIWindowType::PopUp: return *popUpWindowRoot;
  }
  return *uiRoot;
}

void UICenterMasterManager::Bind(Fields& fields) {
  fields.Required("UIRoot", uiRoot);
  fields.Required("UIRoot_Map", uiRootMap);
  fields.Optional("UINormalWindowRoot", normalWindowRoot);
  fields.Optional("UIPopUpWindowRoot", popUpWindowRoot);
  fields.Optional("UIFixedWidowRoot", fixedWindowRoot);
}

void UICenterMasterManager::Awake() {
  // Registered before the setup, so that `Instance()` already works for whatever the setup calls.
  Runtime::Get<Ref<UICenterMasterManager>>() = this;
  InitWindowManager();
}

void UICenterMasterManager::InitWindowControl() {
  managedWindowIds.assign(UIResourceDefine::windowPrefabPath.begin(), UIResourceDefine::windowPrefabPath.end());
}

UIWindowBase* UICenterMasterManager::ReadyToShowBaseWindow(WindowID id, const ShowWindowData& showData) {
  if (!IsWindowInControl(id)) {
    ReportUncontrolled(id);
    return nullptr;
  }
  // An open window is neither reset nor raised by a second request.
  if (HasShowWindow(id)) return nullptr;
  UIWindowBase* window = GetGameWindow(id);
  const bool isNew = window == nullptr;
  if (isNew) window = CreateWindow(id);
  if (window == nullptr) return nullptr;

  // A window that is reused keeps its state unless the caller asks for a reset.
  if (isNew || showData.forceResetWindow) window->ResetWindow();
  if (showData.executeNavLogic) ExecuteNavigationLogic(*window, showData);
  AdjustBaseWindowDepth(*window);
  AddColliderBgForWindow(*window);
  return window;
}

UIWindowBase* UICenterMasterManager::CreateWindow(WindowID id) {
  const Template* prefab = Template::Load(UIResourceDefine::TemplatePath(id));
  // Both roots have the same scale, so creation hooks see the window at its final size whatever its layer.
  Node* copy = prefab != nullptr ? &prefab->Instantiate(uiRoot.Get()) : nullptr;
  if (copy != nullptr) copy->SetActive(true);
  UIWindowBase* window = copy != nullptr ? copy->TryGet<UIWindowBase>() : nullptr;
  // Registering a window under an id other than its own would make later lookups return the wrong
  // one.
  if (window != nullptr && window->ID() == id) {
    GameUtility::AddChildToTarget(GetTargetRoot(window->windowData.windowType), *copy);
    dicAllWindows[id] = window;
    return window;
  }

  Debugger::LogError(window == nullptr ? fmt::format("[window instance is null.]{}", NameOf(id))
                                       : fmt::format("<color=cyan>[BaseWindowId :{} != shownWindowId :{}]</color>",
                                                     NameOf(window->ID()), NameOf(id)));
  // Nothing was registered, so the next request for this id tries to create the window again.
  if (copy != nullptr) copy->Destroy();
  return nullptr;
}

void UICenterMasterManager::AdjustBaseWindowDepth(UIWindowBase& window) const {
  const UIWindowType layer = window.windowData.windowType;
  Node& root = GetTargetRoot(layer);
  // Only active panels count, among them those of a window just created. With none, a Normal
  // window gets depth max(0, 2) = 2 and order max(19, 2) = 19; above a highest depth of 7 and
  // order of 19 it gets 8 and 39.
  const int depth = std::max(1 + GameUtility::GetMaxTargetDepth(root, Inactive::Skip), LowestOf(layer));
  const int order = std::max(SortOrderBuffer + GameUtility::GetMaxTargetSortOrder(root), LowestOf(layer));
  // The recorded minimum spares a rewrite when the window's place has not changed. Depths are
  // renumbered, while orders keep their gaps.
  if (depth != window.MinDepth()) GameUtility::SetTargetMinPanelDepth(window.Object(), depth);
  if (order != window.MinSortOrder()) GameUtility::SetTargetMinPanelSortedOrder(window.Object(), order);
  window.SetMinDepth(depth);
  window.SetMinSortOrder(order);
}

void UICenterMasterManager::AddColliderBgForWindow(UIWindowBase& window) {
  const UIWindowColliderMode mode = window.windowData.colliderMode;
  if (mode == UIWindowColliderMode::None) return;
  // `Normal` gets a blocker without a picture, the remaining modes one with the mask sprite. A
  // window shown again is handed the blocker it already has.
  const bool isTransparent = mode == UIWindowColliderMode::Normal;
  window.OnAddColliderBg(&GameUtility::AddColliderBgToTarget(window.Object(), kMaskSprite, isTransparent));
}

}  // namespace seafront::inline View::inline UIFrameWork
