/*
 * Checks that a reward row pays the amount its text shows, scaled by income only for cash, and
 * that a card box opens its result window.
 */
#include "features/daily/RewardRow.h"

#include "core/save/CommonDataHandler.h"
#include "support/WindowTest.h"

namespace seafront {

namespace {

using RewardRowRule = WindowTest;

TEST_F(RewardRowRule, EachCategoryPaysWhatItsTextShows) {
  host.resources.Override("CSV/item_config.csv", "item_id,item_icon,sub_id\n-\n9,box2_special,2");
  const BigNumber secondRev(5);
  const RewardRow cash{RewardCategory::Cash, 9, 60};
  const RewardRow gold{RewardCategory::GoldBricks, 9, 7};
  EXPECT_EQ(cash.AmountText(secondRev), "300");
  EXPECT_EQ(gold.AmountText(secondRev), "7");

  // 60 seconds at 5 per second is 300, paid twice over as 600. Gold ignores the income and stays
  // 7. The unknown category below adds to neither balance.
  cash.Pay(secondRev, 2);
  gold.Pay(secondRev);
  RewardRow{static_cast<RewardCategory>(-1), 0, 50}.Pay(secondRev);
  Wait(4s);
  EXPECT_EQ(CommonDataHandler::Instance().Cash(), BigNumber(600));
  EXPECT_EQ(CommonDataHandler::Instance().GoldBrick(), 7);

  RewardRow{RewardCategory::CardBox, 9, 1}.Pay(secondRev);
  EXPECT_TRUE(GameUIUtils::HasShowWindow(WindowID::NewToyChoiceResultView));
}

}  // namespace

}  // namespace seafront
