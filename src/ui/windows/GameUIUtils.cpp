/*
 * Forwards window requests to the window manager and announces showing and closing through
 * `MessageManager`. The message goes out after the manager's call returns, so listeners run when
 * the request has been handled; hiding sends none.
 */
#include "ui/windows/GameUIUtils.h"

#include "core/messages/MessageManager.h"
#include "ui/windows/UICenterMasterManager.h"

namespace seafront {

void GameUIUtils::ToShowWindow(WindowID id, WindowContext context) {
  UICenterMasterManager::Instance().ShowWindow(id, {.contextData = std::move(context)});
  MessageManager::Instance().SendMessage(MessageName::OnWindowShow, id);
}

void GameUIUtils::CloseWindow(WindowID id) {
  if (!HasShowWindow(id)) return;
  UICenterMasterManager::Instance().CloseWindow(id);
  MessageManager::Instance().SendMessage(MessageName::OnWindowClose, id);
}

void GameUIUtils::HideWindow(WindowID id) {
  if (HasShowWindow(id)) UICenterMasterManager::Instance().HideWindow(id, {});
}

bool GameUIUtils::HasShowWindow(WindowID id) {
  // Reads the pointer itself, because `Instance()` dereferences it: with no manager registered the
  // answer is false, and closing or hiding does nothing.
  const auto& manager = Runtime::Get<Ref<UICenterMasterManager>>();
  return manager && manager->HasShowWindow(id);
}

bool GameUIUtils::HasShowOtherWindow() { return UICenterMasterManager::Instance().HasShowOtherWindow(); }

WindowID GameUIUtils::GetCurrentTopWindow() {
  const auto& open = UIManagerBase::CurrentLinkedListWindowID();
  return open.empty() ? WindowID::Invaild : open.front();
}

GameUIUtils::ObjectsByName GameUIUtils::CollectAllObjects(Node& root) {
  ObjectsByName objects;
  root.ForEach(Inactive::Include, [&objects](Node& node) { objects[node.Name()] = node; });
  return objects;
}

}  // namespace seafront
