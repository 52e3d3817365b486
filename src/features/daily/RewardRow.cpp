#include "features/daily/RewardRow.h"

#include "config/AutoCsvReaderManager.h"
#include "features/toys/CardBoxOpener.h"
#include "platform/base/Numeric.h"
#include "ui/rewards/CommonButton.h"

namespace seafront {

namespace {

const ItemConfigCSVAutoModel& RewardItemOf(const RewardRow& row) {
  return AutoCsvReaderManager::Instance().ItemConfigCSVAutoModelDic().at(row.itemId);
}

}  // namespace

std::string RewardRow::Icon() const { return RewardItemOf(*this).item_icon; }

std::string RewardRow::AmountText(const BigNumber& secondRev) const {
  return category == RewardCategory::Cash ? CashValue(secondRev).ToString() : std::to_string(Truncate(amount));
}

void RewardRow::Pay(const BigNumber& secondRev, int multiplier) const {
  switch (category) {
    case RewardCategory::Cash:
      CommonButton::ReceiveCurrency(ItemType::Cash, CashValue(secondRev).Times(multiplier), {}, false);
      break;
    case RewardCategory::GoldBricks:
      CommonButton::ReceiveCurrency(ItemType::GoldBrick, BigNumber(static_cast<double>(amount) * multiplier));
      break;
    case RewardCategory::CardBox: CardBoxOpener::Open(static_cast<ChestBoxType>(RewardItemOf(*this).sub_id)); break;
  }
}

}  // namespace seafront
