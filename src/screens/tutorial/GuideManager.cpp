/*
 * Keeps the guide index in memory and saves it after each step, so the tutorial resumes where it
 * stopped. Init has to run first, or the index reads 0 whatever was saved.
 */
#include "screens/tutorial/GuideManager.h"

#include <utility>

#include "core/base/Debugger.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"

namespace seafront::inline Guide {

void GuideManager::Init() {
  // The flag is set before the loading starts, so any further call returns here and cannot replace
  // the index in memory.
  if (std::exchange(isInit, true)) return;
  auto& saved = CommonDataHandler::Instance();
  triggleGuideList = saved.TriggleGuideData();
  if (saved.CurrentCompleteTriggleGuideIndex() < 0) {
    Debugger::LogError("The saved CurrentCompleteTriggleGuideIndex is below zero and starts afresh");
    saved.SetCurrentCompleteTriggleGuideIndex(0);
  }
  // Setting up the tasks may correct the saved index, so it comes first: the two must never disagree.
  InstanceManager::ChallengeManager();
  currentGuideIndex = saved.CurrentCompleteTriggleGuideIndex();
}

void GuideManager::PassStep() {
  ++currentGuideIndex;
  SaveData();
}

void GuideManager::SaveData() const {
  CommonDataHandler::Instance().SetCurrentCompleteTriggleGuideIndex(currentGuideIndex);
}

void GuideManager::CompleteGuideForTest() {
  currentGuideIndex = kAllSteps;
  SaveData();
  // Adds to the loaded list instead of replacing it, so the guides already triggered stay in the
  // save.
  triggleGuideList.insert(triggleGuideList.end(),
                          {TriggleGuide::CompleteUnlockCity, TriggleGuide::UnlockBuilding, TriggleGuide::UnlockCity});
  CommonDataHandler::Instance().SetTriggleGuideData(triggleGuideList);
}

}  // namespace seafront::inline Guide
