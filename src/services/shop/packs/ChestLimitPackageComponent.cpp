/*
 * Presents the limited card pack with its toy, its price and a countdown, and ends the offer when
 * the time is up. OnComponentInit fills the card from the pack's table entry, and stops early when
 * there is none. From then on UpdateLastTime runs repeatedly, and when no time is left it sends
 * the message on which the shop checks its offers again.
 */
#include "services/shop/packs/ChestLimitPackageComponent.h"

#include <string>

#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/time/TimeUtils.h"
#include "features/toys/ToyManager.h"
#include "features/toys/ToyWindowContexts.h"
#include "platform/templates/Fields.h"
#include "services/shop/ShopTexts.h"
#include "services/shop/ToyLimitTimeManager.h"
#include "services/shop/packs/PackGrants.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {

void ChestLimitPackageComponent::Bind(Fields& fields) {
  fields.Required("_PriceLabel", priceLabel);
  fields.Required("_BtnPriceGo", btnPriceGo);
  boxes.Bind(fields);
  fields.Required("_ExtraToyUISprite", extraToySprite);
  fields.Required("_ExtraToyHelpBtn", extraToyHelpBtn);
  fields.Required("_LastTimeUILabel", lastTimeLabel);
  fields.Required("_ValueUILabel", valueLabel);
}

void ChestLimitPackageComponent::OnComponentInit() {
  const ChestPackageConfigModel* pack = boxes.ShowLimitedPack();
  if (pack == nullptr) return;
  extraToySprite->SetSpriteName(CsvReaderManager::Instance().ToyConfigDic().at(pack->ExtraToyId).Toy_resource);
  priceLabel->SetText(ShopTexts::Price(*pack));
  btnPriceGo->OnClick([pack] { PackGrants::LimitedCardPack(*pack); });
  // An offer that ran out between the shop's creation and this frame is ended by the first call.
  countdown = Repeat(1, 1, [this] { UpdateLastTime(); });
  // Fills the label at once instead of a second later. It must follow the assignment of countdown,
  // or the stop inside it would miss the job and leave it running for an offer that has ended.
  UpdateLastTime();
  valueLabel->SetText(pack->TagNum);

  // Only the id is kept; the toy's save record is looked up at the click, so the window shows it
  // as it then stands.
  const auto showToy = [toyId = std::to_string(pack->ExtraToyId)] {
    const BaseToySaveModel& toy = InstanceManager::ToyManager().ToySaveModel.ToySaveDic.at(toyId);
    GameUIUtils::ShowWindow(WindowID::ToyDetailView, ToyWindowContextData(&toy));
  };
  extraToySprite->Object().OnClick(showToy);
  extraToyHelpBtn->OnClick(showToy);
}

void ChestLimitPackageComponent::UpdateLastTime() {
  const auto remaining = static_cast<double>(InstanceManager::ToyLimitTimeManager().RemainingSeconds());
  if (remaining > 0)
    return SetUILocalize(lastTimeLabel, UILocalizeKey::Limit_Package_Words, TimeUtils::GetTimeByTwoDisplay(remaining));
  // Stopped before the message goes out, so that an ended offer is not reported again every
  // second.
  countdown.Stop();
  // Nothing was bought here. The message makes ShopView ask IsExpire again, and that hides this
  // offer.
  MessageManager::Instance().SendMessage(MessageName::OnePackageBuySuccess);
}

}  // namespace seafront
