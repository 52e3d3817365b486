/*
 * Fills the card of the once-only pack from its single config record, and hands that record to
 * PackGrants on a click. The cash box and the toys are looked up in their own tables by the ids in
 * the record. Nothing here follows whether the pack was taken, as ShopView hides the card for
 * that.
 */
#include "services/shop/packs/OnePackageComponent.h"

#include "config/CsvReaderManager.h"
#include "platform/templates/Fields.h"
#include "services/shop/ShopTexts.h"
#include "services/shop/packs/PackGrants.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"

namespace seafront {

void OnePackageComponent::Bind(Fields& fields) {
  fields.Required("_PackageName", packageName);
  fields.Required("_GetGoldLabe", getGoldLabe);
  fields.Required("_GetCashLabel", getCashLabel);
  fields.Required("_CashBoxUISprite", cashBoxSprite);
  fields.Required("_PriceLabel", priceLabel);
  fields.Required("_ToyNumUILabel", toyNumLabels);
  fields.Required("_ToyUISprite", toySprites);
  fields.Required("_BtnPriceGo", btnPriceGo);
}

void OnePackageComponent::OnComponentInit() {
  CsvReaderManager& tables = CsvReaderManager::Instance();
  const OnePackageConfigModel& pack = tables.OnePackageConfigModel();
  const CashBoxConfigModel& cashBox = tables.CashBoxConfigModelDic().at(pack.CashBoxId);
  packageName->SetText(pack.PackageName);
  SetUILocalize(getGoldLabe, UILocalizeKey::AddTokens, pack.GoldNum);
  SetUILocalize(getCashLabel, cashBox.CashName);
  cashBoxSprite->SetSpriteName(cashBox.CashResource);
  priceLabel->SetText(ShopTexts::Price(pack));
  // The counts drive the loop, and ids, labels and sprites are matched to them by position. Two
  // counts fill places 0 and 1 and leave further places untouched; a list with fewer entries than
  // there are counts makes at throw.
  for (size_t i = 0; i < pack.ToyChipNumList.size(); ++i) {
    toyNumLabels.at(i)->SetText(ShopTexts::Count(pack.ToyChipNumList[i]));
    toySprites.at(i)->SetSpriteName(tables.ToyConfigDic().at(pack.ToyIdList.at(i)).Toy_resource);
  }
  // The click comes long after this method has returned, so pack must stay a reference to the
  // table's own record; a local copy would be gone by then.
  btnPriceGo->OnClick([&pack] { PackGrants::OncePack(pack); });
}

}  // namespace seafront
