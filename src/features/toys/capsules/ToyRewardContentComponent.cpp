/*
 * Counts a toy's waiting copies into its record one at a time, with the bar filling for each.
 * SetData takes over the number and draws the card; StartLevelUp then runs the count. Since the
 * record itself changes, stopping midway leaves it partly counted, and ToyRewardView commits the
 * rest.
 */
#include "features/toys/capsules/ToyRewardContentComponent.h"

#include "config/progression/ToyConfigModel.h"
#include "core/base/InstanceManager.h"
#include "features/toys/ToyManager.h"
#include "features/toys/ToyTypes.h"
#include "features/toys/looks/ToyBuildingCellViewHelp.h"
#include "platform/base/Format.h"
#include "platform/templates/Fields.h"

namespace seafront {

void ToyRewardContentComponent::Bind(Fields& fields) {
  fields.Required("_IncreaseCountUILabel", increaseCountLabel);
  fields.Required("_GlowGo", glowGo);
  fields.Required("_ToyRedDot", toyRedDot);
  fields.Required("_ChangePotParticle", changePotParticle);
  showcase.Bind(fields);
}

void ToyRewardContentComponent::SetData(BaseToySaveModel& toy) {
  // A count still running for the previous toy would go on with the new record and the new
  // `rewardCount`, as both are shared fields.
  StopAllRoutines();
  baseToySaveModel = &toy;
  // Has to be read before counting starts, because StartCalculate overwrites `WaitUseNums`.
  rewardCount = toy.WaitUseNums;
  InitView();
}

void ToyRewardContentComponent::InitView() {
  const ToyConfigModel& row = baseToySaveModel->Row();
  showcase.ShowFigure(row, ToyBuildingCellViewHelp::RarityColor(row.ToyRarityType));
  showcase.bar.Show(*baseToySaveModel);
  increaseCountLabel->SetText(Format("+{0}", rewardCount));
  glowGo->SetActive(true);
  RefrashContent();
}

void ToyRewardContentComponent::RefrashContent() {
  const BaseToySaveModel& toy = *baseToySaveModel;
  showcase.bar.ShowCount(toy);
  ToyBuildingCellViewHelp::ShowBuffSentence(*showcase.rewardDescLabel, toy);
  ToyBuildingCellViewHelp::ShowNameAndLevel(*showcase.nameLabel, toy);
  toyRedDot->SetActive(InstanceManager::ToyManager().IsShowToyRedNode(toy.ToyId));
}

Routine ToyRewardContentComponent::CountUp() {
  for (; rewardCount > 0 && !baseToySaveModel->IsAtTopLevel(); --rewardCount) {
    const float origin = baseToySaveModel->Progress();
    const bool levelChanged = StartCalculate();
    // After a level change Progress() already belongs to the new level. If a copy takes the bar
    // from 0.8 to a new level at 0, it fills from 0.8 to 1 instead of running backwards;
    // RefrashContent then shows the new level.
    co_await showcase.bar.Fill(origin, levelChanged ? 1 : baseToySaveModel->Progress());
    if (levelChanged) changePotParticle->Play();
    RefrashContent();
  }
}

bool ToyRewardContentComponent::StartCalculate() {
  // Offers the record exactly one copy, whatever was waiting; the number still to count lives in
  // `rewardCount`.
  baseToySaveModel->WaitUseNums = 1;
  return baseToySaveModel->TakeWaitingCopies();
}

}  // namespace seafront
