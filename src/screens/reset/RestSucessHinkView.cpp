/*
 * Fills the window that celebrates a reset with the new level, its picture and two multipliers. It
 * reads the level once, at creation, so FireReset must have raised it by then.
 */
#include "screens/reset/RestSucessHinkView.h"

#include "config/AutoCsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "platform/base/Format.h"
#include "platform/templates/Fields.h"
#include "screens/reset/ResetManager.h"

namespace seafront {

void RestSucessHinkView::Bind(Fields& fields) {
  fields.Required("_PersonIcon", personIcon);
  fields.Required("_LvNum", lvNum);
  fields.Required("_Before", before);
  fields.Required("_Now", now);
  fields.Required("_PartGo", partGo);
  fields.Required("_ClickGo", clickGo);
}

void RestSucessHinkView::OnCreatWindow() {
  clickGo->OnClick(Closer());

  const auto& levels = AutoCsvReaderManager::Instance().ResetConfigCSVAutoModelDic();
  const int curResetLv = InstanceManager::ResetManager().CurrentLevel();
  const ResetConfigCSVAutoModel& curResetData = levels.at(curResetLv);
  personIcon->SetSpriteName(curResetData.reset_manager_resource);
  lvNum->SetText(std::to_string(curResetLv));
  // At level 4 this is row 3's multiplier and the next label shows row 4's. Level 1 uses 1.0 and
  // looks up no row 0.
  before->SetText(Format("x{0}", curResetLv == 1 ? 1.0 : levels.at(curResetLv - 1).reset_multi));
  now->SetText(Format("x{0}", curResetData.reset_multi));
  partGo->SetActive(true);
}

}  // namespace seafront
