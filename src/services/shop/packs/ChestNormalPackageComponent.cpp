/*
 * Presents the normal card pack: CardPackBoxes draws the boxes and returns the table entry, from
 * which the price, the value tag and the button's grant are taken. Without an entry those stay
 * unset.
 */
#include "services/shop/packs/ChestNormalPackageComponent.h"

#include "platform/templates/Fields.h"
#include "services/shop/ShopTexts.h"
#include "services/shop/packs/PackGrants.h"

namespace seafront {

void ChestNormalPackageComponent::Bind(Fields& fields) {
  fields.Required("_PriceLabel", priceLabel);
  fields.Required("_BtnPriceGo", btnPriceGo);
  boxes.Bind(fields);
  fields.Required("_ValueUILabel", valueLabel);
}

void ChestNormalPackageComponent::OnComponentInit() {
  const ChestPackageConfigModel* pack = boxes.ShowNormalPack();
  if (pack == nullptr) return;
  priceLabel->SetText(ShopTexts::Price(*pack));
  // The handler keeps the pointer, so the table entry must outlive the button.
  btnPriceGo->OnClick([pack] { PackGrants::NormalCardPack(*pack); });
  valueLabel->SetText(pack->TagNum);
}

}  // namespace seafront
