/*
 * Shows the billboard's level, price and car figure, and hands each campaign row its type. A click
 * and a long press both buy through BuyLevel, which lets the MarketingManager do the work and
 * redraws from its callback. Messages about cash or campaigns redraw the billboard part through
 * RefrashBillboard. The level bar is drawn on opening and after a purchase, since neither message
 * changes the level.
 */
#include "features/marketing/MarkingComponent.h"

#include <cmath>

#include "city/toll/TollStationManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "features/marketing/MarketingManager.h"
#include "features/tasks/ChallengeManager.h"
#include "platform/base/Format.h"
#include "platform/templates/Fields.h"
#include "ui/effects/LongProssHelp.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"
#include "ui/prices/PriceButton.h"
#include "ui/sound/SoundManager.h"

namespace seafront::inline Marketing {

namespace {

// The part of the tutorial that asks for a billboard level.
constexpr int kBillboardGuideIndex = 8;
constexpr int kBillboardGuideTask = 3;

}  // namespace

void MarkingComponent::Bind(Fields& fields) {
  fields.Required("_MarkingItemComponentArray", markingItemComponentArray);
  fields.Required("_TollUILabel", tollUILabel);
  fields.Required("_CarUILabel", carUILabel);
  fields.Required("_BillboardBtnGo", billboardBtnGo);
  fields.Required("_BillboardPriceUILabel", billboardPriceUILabel);
  fields.Required("_BillboardMaskGo", billboardMaskGo);
  fields.Required("_BtnPlayParticleSystem", btnPlayParticleSystem);
  fields.Required("_LvProgressGo", lvProgressGo);
  fields.Required("_CurLvTxt", curLvTxt);
  fields.Required("_MaxLvTxt", maxLvTxt);
  fields.Required("_ADIcon", adIcon);
  fields.Required("_GuideGo", guideGo);
}

void MarkingComponent::OnComponentInit() {
  // New prices are drawn before the rows are filled, because SetData shows them.
  InstanceManager::MarketingManager().RandomPrice();
  int type = 0;
  // The first row gets type 1, the second type 2. Each type needs an entry in the campaign table,
  // or the lookup in SetData throws.
  for (const auto& row : markingItemComponentArray) row->SetData(++type);
  tollUILabel->SetText(InstanceManager::TollStationManager().GetTicketPirce().ToString());
  RefrashBillboard();

  billboardBtnGo->Object().OnClick([this] {
    SoundManager::Instance().PlayOneShot(AudioClipType::Upgrade_Success);
    BuyLevel();
  });
  billboardBtnGo->Object().Get<LongProssHelp>().SetCallBack([this] { return LongPressCallback(); });
  maxLvTxt->SetText(Format("Lv.{0}", MarketingManager::GetMaxLv()));
  // Sprite names count from 0 and cities from 1, so city 1 uses bg_market_city_0.
  adIcon->SetSpriteName(Format("bg_market_city_{0}", CommonDataHandler::Instance().CurrentCityId() - 1));
  RefeshLvProgressView();
}

std::vector<MessageName> MarkingComponent::AddMessage() {
  // Cash decides whether the next level can be paid for, and a campaign changes the car figure.
  return {MessageName::MarketingStateChangeAction, MessageName::CashChangeAction};
}

void MarkingComponent::RefrashBillboard() {
  const auto& marketing = InstanceManager::MarketingManager();
  const bool possible = marketing.IsEnableUpgradeBillboard();
  billboardMaskGo->SetActive(marketing.IsBillboardMaxLevel());
  billboardBtnGo->Object().SetActive(!marketing.IsBillboardMaxLevel());
  PriceButton::Show(*billboardBtnGo, *billboardPriceUILabel, marketing.BillboardUpgradeCost(), possible);

  // Rounds to two decimals: 12.3456 becomes 1234.56, then 1235, and is shown as 12.35.
  const double hundredths = std::nearbyint(static_cast<double>(marketing.GetCarRefrashData()) * 100);
  SetUILocalize(carUILabel, UILocalizeKey::INCOME_INFO, hundredths / 100);
  // The pointer appears only while the level can be bought, so the tutorial does not send the
  // player to a button that would do nothing.
  guideGo->SetActive(possible &&
                     CommonDataHandler::Instance().CurrentCompleteTriggleGuideIndex() == kBillboardGuideIndex &&
                     !InstanceManager::ChallengeManager().HasFinishTaskById(kBillboardGuideTask));
}

void MarkingComponent::RefeshLvProgressView() {
  const int level = InstanceManager::MarketingManager().CurrentBillboardLevel();
  curLvTxt->SetText(Format("Lv.{0}", level));
  // Level 5 of 20 fills 0.25 of the bar. Without the casts the integer division would give 0 for
  // each level below the top.
  lvProgressGo->SetFillAmount(static_cast<float>(level) / static_cast<float>(MarketingManager::GetMaxLv()));
}

void MarkingComponent::BuyLevel() {
  btnPlayParticleSystem->Play();
  // The callback runs inside this call and only after a purchase, so a refused one leaves the
  // display as it was.
  InstanceManager::MarketingManager().UpgradeBillboard([this](bool /*bought*/) {
    RefrashBillboard();
    RefeshLvProgressView();
  });
}

// UpgradeBillboard does not report a refusal, so the check is made here first. When no further
// level can be bought, the pressed state is cleared and the result is false.
bool MarkingComponent::LongPressCallback() {
  if (!InstanceManager::MarketingManager().IsEnableUpgradeBillboard()) {
    billboardBtnGo->Object().Get<LongProssHelp>().SetIsPrssing(false);
    return false;
  }
  BuyLevel();
  return true;
}

}  // namespace seafront::inline Marketing
