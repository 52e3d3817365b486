/*
 * Fills one stage row, comparing the building's level with the stage's to choose its looks.
 */
#include "screens/buildings/BuildingDevelopItem.h"

#include "platform/base/Format.h"
#include "platform/templates/Fields.h"
#include "platform/templates/StyleColor.h"
#include "platform/widgets/Label.h"
#include "screens/buildings/StageLooks.h"
#include "ui/prices/WidgetLooks.h"

namespace seafront {

void BuildingDevelopItem::Bind(Fields& fields) {
  fields.Required("_LevelLabel", levelLabel);
  fields.Required("_AttributesLabel", attributesLabel);
  fields.Required("_IconSprite", iconSprite);
  fields.Required("_IconBgSprite", iconBgSprite);
}

void BuildingDevelopItem::InitItem(int level, const BuildingChangeConfigModel& stage) {
  // Reaching the exact level counts: at level 10 a stage of 10 is shown as reached, one of 25 as
  // ahead.
  const bool isReached = level >= stage.ChangePotLevel;
  attributesLabel->SetText(StageGainText(stage));
  ShowStageIcon(*iconSprite, stage);
  SetBtnState(iconSprite, isReached, false);
  SetBtnState(iconBgSprite, isReached, false);
  // The colour mark, argument 1, goes before the level, argument 0.
  levelLabel->SetText(
      Format("[{1}]{0}", stage.ChangePotLevel, StyleColorMark(isReached ? "inkStageReached" : "inkStageAhead")));
}

}  // namespace seafront
