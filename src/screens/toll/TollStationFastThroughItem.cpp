/*
 * Shows the fast-through row: a video button while the buff is off and a countdown while it runs.
 * UpdateItem fills the row and starts the repeat that rewrites the time, and the buff's change
 * message swaps button and countdown. The callback given to the video button leads to StartBuff.
 */
#include "screens/toll/TollStationFastThroughItem.h"

#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/time/TimeUtils.h"
#include "features/buffs/FastThroughManager.h"
#include "platform/templates/Fields.h"
#include "services/offers/ShowAdPlace.h"
#include "services/offers/VideoHelper.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"
#include "ui/rewards/CommonButton.h"

namespace seafront {

void TollStationFastThroughItem::Bind(Fields& fields) {
  fields.Required("_VideoBtn", videoBtn);
  fields.Required("_timeUILabel", timeUILabel);
  fields.Required("_InfoLabel", infoLabel);
}

void TollStationFastThroughItem::OnComponentInit() {
  videoBtn->OnClick(
      [this] { CommonButton::VideoBtnClick([this] { StartBuff(); }, ShowAdPlace::Ad_Unimpeded_Driving); });
}

void TollStationFastThroughItem::UpdateItem() {
  SetUILocalize(infoLabel, UILocalizeKey::VIDEO_PASSQUOCKLY_ATTR,
                CsvReaderManager::Instance().BaseConfig().fast_through_toll_time);
  Repeat(0, 1, [this] { UpdateTime(); });
  UpdateBtnState();
}

void TollStationFastThroughItem::UpdateBtnState() {
  const bool isOn = InstanceManager::FastThroughManager().OpenBufferTimer();
  videoBtn->SetActive(!isOn);
  timeUILabel->SetEnabled(isOn);
}

void TollStationFastThroughItem::UpdateTime() {
  const FastThroughManager& buff = InstanceManager::FastThroughManager();
  // Nothing here stops the repeat when the buff ends, so the text is written only while there is a
  // duration to show.
  if (buff.OpenBufferTimer()) timeUILabel->SetText(TimeUtils::GetTimeByTwoDisplay(buff.FunctionDuration()));
}

void TollStationFastThroughItem::StartBuff() {
  VideoHelper::NoteFirstOffer();
  InstanceManager::FastThroughManager().FireBuff();
  // Writes the time now instead of waiting for the next repeat. Swapping the button for the
  // countdown is left to the buff's message.
  UpdateTime();
}

}  // namespace seafront
