/*
 * Turns a reward row into what the player sees and gets: its icon, its texts and its payment. The
 * category steers both ways of paying: Pay goes through the reward display, while Credit changes
 * the wallet directly. HoldBack writes the row to a saved record, and PayHeldBack hands such a
 * record to the same CreditHeldRow at a later start.
 */
#include "features/daily/RewardRow.h"

#include "config/AutoCsvReaderManager.h"
#include "features/toys/draws/CardBoxOpener.h"
#include "platform/base/Format.h"
#include "platform/base/Numeric.h"
#include "platform/json/Json.h"
#include "platform/localization/Localization.h"
#include "ui/rewards/CommonButton.h"

namespace seafront {

namespace {

constexpr const char* kBoxCaptionKey = "Reward_BoxCount";

const ItemConfigCSVAutoModel& RewardItemOf(const RewardRow& row) {
  return AutoCsvReaderManager::Instance().ItemConfigCSVAutoModelDic().at(row.itemId);
}

// The item's sub_id picks the kind of box, so this has a meaning only for rows of category
// CardBox.
ChestBoxType BoxTypeOf(const RewardRow& row) { return static_cast<ChestBoxType>(RewardItemOf(row).sub_id); }

/// A reward row that is owed, as the save keeps it.
struct HeldRow {
  RewardRow row;
  // Kept with the row because income may have changed by the next start; the cash credited then
  // equals the cash that was won.
  BigNumber secondRev;

  void JsonKeys(auto key) {
    key("row", row);
    key("secondRev", secondRev);
  }
};

// HoldBack and PayHeldBack must use the same name, or a kept record would not be found again.
constexpr std::string_view kHeldRow = "reward row";

// A record that cannot be read credits nothing.
void CreditHeldRow(const std::string& record) {
  if (const auto held = Json::ReadSaved<HeldRow>(record, "reward of a daily window")) held->row.Credit(held->secondRev);
}

}  // namespace

std::string RewardRow::Icon() const { return RewardItemOf(*this).item_icon; }

// For cash, amount is seconds of income: 60 at an income of 50 per second reads as 3000. For the
// rest the fraction is cut off.
std::string RewardRow::AmountText(const BigNumber& secondRev) const {
  return category == RewardCategory::Cash ? CashValue(secondRev).ToString() : std::to_string(Truncate(amount));
}

std::string RewardRow::Caption(const BigNumber& secondRev) const {
  if (category != RewardCategory::CardBox) return AmountText(secondRev);
  return Format(Localization::Get(kBoxCaptionKey), Localization::Get(CardBoxOpener::Row(BoxTypeOf(*this)).ChestName),
                Truncate(amount));
}

// The multiplier reaches cash and gold bricks only; a card box row opens one box whatever the
// multiplier.
void RewardRow::Pay(const BigNumber& secondRev, int multiplier) const {
  switch (category) {
    case RewardCategory::Cash:
      CommonButton::ReceiveCurrency(ItemType::Cash, CashValue(secondRev).Times(multiplier), {}, false);
      break;
    case RewardCategory::GoldBricks:
      CommonButton::ReceiveCurrency(ItemType::GoldBrick, BigNumber(static_cast<double>(amount) * multiplier));
      break;
    case RewardCategory::CardBox: CardBoxOpener::Open(BoxTypeOf(*this)); break;
  }
}

void RewardRow::Credit(const BigNumber& secondRev) const {
  auto& wallet = GameDataManager::Instance();
  switch (category) {
    case RewardCategory::Cash: wallet.GoodsChange(ItemType::Cash, CashValue(secondRev), true); break;
    case RewardCategory::GoldBricks: wallet.GoodsChange(ItemType::GoldBrick, Truncate(amount), true); break;
    case RewardCategory::CardBox: CardBoxOpener::OpenUnseen(BoxTypeOf(*this)); break;
  }
}

// No multiplier is stored, so a reward credited from the record counts once.
PendingReward RewardRow::HoldBack(const BigNumber& secondRev) const {
  return {kHeldRow, Json::Write(HeldRow{*this, secondRev}), CreditHeldRow};
}

void RewardRow::PayHeldBack() { PendingReward::PayKept(kHeldRow, CreditHeldRow); }

}  // namespace seafront
