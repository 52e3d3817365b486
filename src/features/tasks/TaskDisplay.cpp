/*
 * Turns a task's table row into what the slots, the task window and the hint display: pictures,
 * texts, a bar and the reward's amount. Callers look up a row by id with `TaskRow` and pass it to
 * the other functions. The only state kept between calls is the set of widgets in a `TaskPicture`,
 * which `Bind` has to fill before `Show` uses them.
 */
#include "features/tasks/TaskDisplay.h"

#include "core/wallet/ItemType.h"
#include "features/tasks/ChallengeManager.h"
#include "platform/base/Error.h"
#include "platform/base/Format.h"
#include "platform/templates/Fields.h"
#include "ui/localization/SetUILocalize.h"

namespace seafront::inline Challenge {

void TaskPicture::Bind(Fields& fields) {
  fields.Required("_TaskIcon", taskIcon);
  fields.Required("_BuildIconGo", buildIconGo);
  fields.Required("_BuildIconSprite", buildIconSprite);
  fields.Required("_NorIconSprite", norIconSprite);
}

void TaskPicture::Show(const ChallengeConfigModel& row, std::string_view signSuffix) const {
  taskIcon->SetSpriteName(ChallengeManager::GetTaskIconSpriteName(row));
  const std::string small = ChallengeManager::GetSmallTaskIconSpriteNam(row);
  const bool hasSmall = small != ChallengeManager::kNoSmallIcon;
  const bool isBuilding = hasSmall && ChallengeManager::HasBuildingAsSmallIcon(row);
  buildIconGo->SetActive(isBuilding);
  norIconSprite->SetEnabled(hasSmall && !isBuilding);
  if (isBuilding) buildIconSprite->SetSpriteName(small);
  // A sign comes in sizes, so its name gets the suffix; a building's picture above is used under
  // its plain name.
  if (norIconSprite->Enabled()) norIconSprite->SetSpriteName(small + std::string(signSuffix));
}

void ShowTaskTexts(const ChallengeConfigModel& row, const Ref<Label>& name, const Ref<Label>& description) {
  SetUILocalize(name, row.ChallengeName);
  SetUILocalize(description, row.ChallengeDesc, row.ChallengeTarget);
}

void ShowTaskProgress(int count, int target, Sprite& bar, Label& text) {
  // A target of 0 or less gives a full bar instead of a division by zero; 3 of 12 fills a quarter.
  bar.SetFillAmount(target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 1);
  text.SetText(Format("{0}/{1}", count, target));
}

std::string TaskRewardIcon(const ChallengeConfigModel& row, std::string_view goldIcon) {
  switch (static_cast<ItemType>(row.RewardType)) {
    case ItemType::Cash: return "cash_box_1";
    case ItemType::GoldBrick: return std::string(goldIcon);
    default: return ChallengeManager::GetTaskRewardIconSpriteNameByTaskId(row.ChallengeId);
  }
}

std::string TaskRewardText(const ChallengeConfigModel& row) {
  const std::string text = row.RewardNums.ToString();
  const bool hasSuffix = row.RewardNums.units >= 2;
  // Cutting at the dot also drops a unit that stands behind the decimals, so it is put back:
  // "12.50M" becomes "12", then "12M".
  return text.substr(0, text.find('.')) + (hasSuffix ? row.RewardNums.GetUnits() : "");
}

const ChallengeConfigModel& TaskRow(int id) {
  const auto* row = ChallengeManager::GetTaskConfigeDataByTaskId(id);
  if (row == nullptr) Raise("the task table has no task {}", id);
  return *row;
}

// The reference is taken by value because the routine goes on after its caller's statement has
// ended. The bar rises by 0.05 a frame and ends at exactly 1, so the time it takes depends on the
// frame rate.
Routine FillTaskBar(Ref<Sprite> bar) {
  constexpr int kFrames = 20;
  for (int frame = 1; frame <= kFrames; ++frame) {
    bar->SetFillAmount(static_cast<float>(frame) / kFrames);
    co_await NextFrame();
  }
}

}  // namespace seafront::inline Challenge
