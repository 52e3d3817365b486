/*
 * Appends one reward at a time to the list that the window shows, looking up the name key of a
 * cash box or card box in the config tables by its id.
 */
#include "services/shop/rewards/NewPackageSuccessComtextData.h"

#include <utility>

#include "config/CsvReaderManager.h"

namespace seafront {

void NewPackageSuccessComtextData::AddRewardItems(RewordType type, int num, int id, std::string headName,
                                                  std::string spriteName) {
  CsvReaderManager& tables = CsvReaderManager::Instance();
  switch (type) {
    case RewordType::CashBox: headName = tables.CashBoxConfigModelDic().at(id).CashName; break;
    case RewordType::GoldBrick: headName.clear(); break;
    case RewordType::Box: headName = tables.ChestConfigModelDic().at(id).ChestName; break;
    // A toy keeps the name its caller passed; for the other kinds a passed name is replaced or
    // cleared.
    case RewordType::Mascot: break;
  }
  rewordItemDatas.push_back({type, num, std::move(spriteName), std::move(headName), id});
}

}  // namespace seafront
