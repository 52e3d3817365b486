/*
 * Draws the boxes of a card pack, both for the shop's offers and for the reward windows. The two
 * public methods differ only in the pack id and the best box type that they hand to Show, which
 * finds the pack and fills the places from that type downwards. Bind must come first, as Show
 * writes straight to the bound widgets.
 */
#include "services/shop/packs/CardPackBoxes.h"

#include "config/CsvReaderManager.h"
#include "features/toys/ToyTypes.h"
#include "platform/templates/Fields.h"
#include "services/shop/ShopTexts.h"
#include "services/shop/ToyLimitTimeManager.h"

namespace seafront {
namespace {

constexpr const char* kNormalPackId = "5001";

}  // namespace

void CardPackBoxes::Bind(Fields& fields) {
  auto& [big, first, second] = places;
  fields.Required("_BigBoxUISprite", big.picture);
  fields.Required("_BigBoxUILabel", big.count);
  fields.Required("_SmallBoxUISprite1", first.picture);
  fields.Required("_SmallBoxUILabel1", first.count);
  fields.Required("_SmallBoxUISprite2", second.picture);
  fields.Required("_SmallBoxUILabel2", second.count);
}

const ChestPackageConfigModel* CardPackBoxes::ShowNormalPack() {
  return Show(kNormalPackId, static_cast<int>(ChestBoxType::EpicType));
}

const ChestPackageConfigModel* CardPackBoxes::ShowLimitedPack() {
  return Show(ToyLimitTimeManager::kLimitedPackId, static_cast<int>(ChestBoxType::LegendType));
}

const ChestPackageConfigModel* CardPackBoxes::Show(const std::string& goodsId, int bestType) {
  CsvReaderManager& tables = CsvReaderManager::Instance();
  const auto found = tables.ChestPackageConfigModelDic().find(goodsId);
  if (found == tables.ChestPackageConfigModelDic().end()) return nullptr;
  const ChestPackageConfigModel& pack = found->second;
  // Types count from 1 but ChestNumList from 0. With a best type of 4, the places show types 4, 3
  // and 2, with the counts from entries 3, 2 and 1.
  for (int type = bestType; const Place& place : places) {
    place.picture->SetSpriteName(tables.ChestConfigModelDic().at(type).ChestResource);
    place.count->SetText(ShopTexts::Count(pack.ChestNumList.at(type - 1)));
    --type;
  }
  // This points at the table's own entry, which the callers keep in their click handlers, so the
  // entry must stay where it is.
  return &pack;
}

}  // namespace seafront
