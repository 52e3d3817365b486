/*
 * Keeps the stock of unopened card boxes in memory, keyed by the box type written as text, and
 * hands the whole map to CommonDataHandler after each change. Init has to run before any change,
 * because a save made earlier would replace the stored counts with a map that lacks them.
 */
#include "features/toys/CardBoxManager.h"

#include <algorithm>
#include <utility>

#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"

namespace seafront {

void CardBoxManager::Init() {
  if (std::exchange(isInit, true)) return;
  currentCardBoxSaveDic = CommonDataHandler::Instance().CardBoxSaveModelDic();
}

int CardBoxManager::GetEnableUseCountByType(int boxType) const {
  const auto found = currentCardBoxSaveDic.find(std::to_string(boxType));
  return found != currentCardBoxSaveDic.end() ? found->second : 0;
}

void CardBoxManager::ObtainUseCountByType(int boxType, int count) {
  // A type without an entry starts at 0 here, so the first box of a kind needs no setup.
  currentCardBoxSaveDic[std::to_string(boxType)] += count;
  AnnounceAndSave();
}

void CardBoxManager::UseCardBox(int boxType, int count) {
  auto found = currentCardBoxSaveDic.find(std::to_string(boxType));
  // The map's iterators give read-only entries, hence value(). With 3 in stock, a request for 5
  // leaves 3.
  if (found != currentCardBoxSaveDic.end() && found->second >= count) found.value() -= count;
  AnnounceAndSave();
}

bool CardBoxManager::IsExistEnableUseBox() const {
  return std::ranges::any_of(currentCardBoxSaveDic.values_container(),
                             [](const auto& entry) { return entry.second > 0; });
}

void CardBoxManager::Save() const { CommonDataHandler::Instance().SetCardBoxSaveModelDic(currentCardBoxSaveDic); }

void CardBoxManager::AnnounceAndSave() const {
  MessageManager::Instance().SendMessage(MessageName::CheckToyBoxRedNode);
  Save();
}

}  // namespace seafront
