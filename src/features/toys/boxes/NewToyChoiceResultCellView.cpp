/*
 * Shows one drawn toy on a card and replays how its copies raise its level. InitItem stores a copy
 * of the record and draws it as it stands before the new copies count. StartProgress then runs a
 * routine that spends them one at a time on that copy, so the caller's record isn't changed.
 */
#include "features/toys/boxes/NewToyChoiceResultCellView.h"

#include "config/progression/ToyConfigModel.h"
#include "core/base/InstanceManager.h"
#include "features/toys/ToyManager.h"
#include "features/toys/ToyTypes.h"
#include "features/toys/looks/ToyBuildingCellViewHelp.h"
#include "platform/base/Format.h"
#include "platform/templates/Fields.h"
#include "ui/localization/SetUILocalize.h"

namespace seafront {
namespace {

constexpr float kCardIconScale = 0.4F;
constexpr float kNumberDropSeconds = 0.2F;

}  // namespace

void NewToyChoiceResultCellView::Bind(Fields& fields) {
  fields.Required("_BGUISprite", bgSprite);
  fields.Required("_IconUISprite", iconSprite);
  fields.Required("_LevelUILabel", levelLabel);
  fields.Required("_AddNumberUILabel", addNumberLabel);
  fields.Required("_ToyNameLabel", toyNameLabel);
  fields.Required("_ToyRedDot", toyRedDot);
  fields.Required("_LastNumBers", lastNumbers);
  fields.Required("_TweenPosition", tweenPosition);
  fields.Required("_LevelUpParticle", levelUpParticle);
  bar.Bind(fields, "_ProgressSprite");
}

void NewToyChoiceResultCellView::InitItem(const BaseToySaveModel& toy) {
  baseToySaveModel = toy;
  rewardCount = toy.WaitUseNums;
  const ToyConfigModel& row = toy.Row();
  SetUILocalize(toyNameLabel, row.ToyBuffName);
  bgSprite->SetSpriteName(ToyBuildingCellViewHelp::GetBgUISpriteByRatity(row.ToyRarityType));
  iconSprite->SetSpriteName(row.Toy_resource);
  iconSprite->MakePixelPerfect();
  iconSprite->Object().SetScale(Vec2(kCardIconScale));
  bar.Show(toy);
  toyRedDot->SetActive(InstanceManager::ToyManager().IsShowToyRedNode(toy.ToyId));
  addNumberLabel->SetText(Format("+{0}", toy.WaitUseNums));
  RefrashContent();
  // Ends a replay still running for the previous toy, which would otherwise go on with the new
  // record and count.
  StopAllRoutines();
  lastNumbers->SetActive(false);
}

void NewToyChoiceResultCellView::RefrashContent() {
  levelLabel->SetText(Format("{0}", baseToySaveModel.CurrentLevel));
  bar.ShowCount(baseToySaveModel);
}

void NewToyChoiceResultCellView::StartProgress() { StartRoutine(StartLevelUp()); }

Routine NewToyChoiceResultCellView::StartLevelUp() {
  // Stops at the top level even if copies are left over; below it, 3 copies make three passes.
  for (; rewardCount > 0 && !baseToySaveModel.IsAtTopLevel(); --rewardCount) {
    // Read before StartCalculate changes the record, since the bar fills from the old progress.
    const float origin = baseToySaveModel.Progress();
    const bool levelChanged = StartCalculate();
    // On a new level the bar runs to its end first: from 0.8 it fills to 1, and RefrashContent
    // then shows the count of the new level. A copy that reaches the top level skips the fill.
    if (!baseToySaveModel.IsAtTopLevel()) co_await bar.Fill(origin, levelChanged ? 1 : baseToySaveModel.Progress());
    if (levelChanged) levelUpParticle->Play();
    RefrashContent();
  }
}

bool NewToyChoiceResultCellView::StartCalculate() {
  // Limits TakeWaitingCopies to a single copy per pass; the number still to be spent is kept in
  // rewardCount.
  baseToySaveModel.WaitUseNums = 1;
  return baseToySaveModel.TakeWaitingCopies();
}

void NewToyChoiceResultCellView::DropLastNum() {
  lastNumbers->SetActive(true);
  tweenPosition->duration = kNumberDropSeconds;
  tweenPosition->Restart();
}

}  // namespace seafront
