/*
 * Fills a window with the longest absence that earns income. Everything is set once in
 * OnCreatWindow: one label gets the table's limit alone, another the limit with the toy's minutes
 * added, and the bar stands full.
 */
#include "screens/offline/GeneralManagerView.h"

#include <fmt/core.h>

#include <cmath>

#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/time/TimeUtils.h"
#include "features/toys/ToyEffectManager.h"
#include "platform/base/Numeric.h"
#include "platform/templates/Fields.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"
#include "ui/prices/WidgetLooks.h"

namespace seafront {
namespace {

/// "8h" or "8h30m". The minutes are the toy's alone, since the table's limit is whole hours.
std::string LongestAbsenceText(int baseSeconds, double toyMinutes) {
  const auto seconds = static_cast<float>(toyMinutes * TimeUtils::Minute_To_Second + baseSeconds);
  const int hours = Truncate(std::floor(seconds / TimeUtils::Hour_To_Second));
  // With 28800 seconds from the table and 90 toy minutes the sum is 34200 seconds, so 9 hours, and
  // 90 % 60 leaves 30: "9h30m". With 60 toy minutes the rest is 0 and the text is "9h".
  const int minutes = Truncate(toyMinutes) % 60;
  return minutes != 0 ? fmt::format("{}h{}m", hours, minutes) : fmt::format("{}h", hours);
}

}  // namespace

void GeneralManagerView::Bind(Fields& fields) {
  fields.Required("_IncomeLabel", incomeLabel);
  fields.Required("_CloseBtn", closeBtn);
  fields.Required("_ProgressGo", progressGo);
  fields.Required("_UperGo", uperGo);
  fields.Required("_CurTxt", curTxt);
  fields.Required("_MaxTxt", maxTxt);
  fields.Required("_Engaged", engaged);
}

void GeneralManagerView::OnCreatWindow() {
  const int baseSeconds = CsvReaderManager::Instance().BaseConfig().offline_reward_time_vip;
  closeBtn->OnClick(Closer());
  SetUILocalize(incomeLabel, UILocalizeKey::MANAGER_INCOME, baseSeconds / TimeUtils::Hour_To_Second);
  SetBtnState(engaged, false);
  curTxt->SetActive(false);
  uperGo->SetActive(false);
  progressGo->SetFillAmount(1);
  // The toy's value is read only here, so a change while the window is open does not show.
  maxTxt->SetText(LongestAbsenceText(baseSeconds, InstanceManager::ToyEffectManager().OpenDoorEffectValue()));
}

}  // namespace seafront
