/*
 * Plays the management screens from the player's side: billboard upgrades, advertising campaigns,
 * building statistics, reward offers and the helicopter's gift. The fixture's constructor puts in
 * small marketing and billboard tables, and a test that needs other tables overrides them before
 * it calls Start. After that the tests press and hold nodes by path, let play run on, and compare
 * the texts on screen with the state of the managers. Changes to BaseConfig come after Start, on
 * the running city.
 */
#include "city/buildings/BuildingManager.h"
#include "city/helicopter/PlaneManager.h"
#include "city/hotel/HotelManager.h"
#include "city/toll/TollStationManager.h"
#include "city/traffic/CarManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/wallet/GameDataManager.h"
#include "features/buffs/BuildingSpeedUpManager.h"
#include "features/buffs/FastThroughManager.h"
#include "features/marketing/MarketingManager.h"
#include "platform/base/Time.h"
#include "platform/widgets/Sprite.h"
#include "services/offers/WatchVideoType.h"
#include "support/CityState.h"
#include "support/Play.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {

namespace {

class ManagerPlay : public Play {
 protected:
  ManagerPlay() {
    // The first row names the columns, the second is a filler and the data follow. The second
    // campaign is the short one: a multiplier of 1.5 shows as "+50%", and its period of 5 ends
    // within a test's waits. The third costs 10 and the fourth 9999 in the same currency, so one
    // can be bought and the other cannot.
    host.resources.Override("CSV/marketing_config.csv",
                            "ad_type,ad_vistor,ad_peroid,ad_price_multi,cost_type,ad_name\n-\n"
                            "1,1.2,60,1000#1000,1,campaign_name_1\n2,1.5,5,,0,campaign_name_2\n"
                            "3,2,60,10#10,2,campaign_name_3\n4,3,60,9999#9999,2,campaign_name_4");
    // Each upgrade costs 1 in unit 3, the unit that GiveBillions pays in, so a count of 3.5 buys
    // three levels. Level 5 is the last row and has no price.
    host.resources.Override("CSV/billboard_config.csv",
                            "billboard_level,billboard_car_get,billboard_upgrade_cost,billboard_upgrade_cost_unit\n-\n"
                            "1,4,1,3\n2,4.4,1,3\n3,5,1,3\n4,6,1,3\n5,7,0,0");
  }

  void Start(CityState city = {}) {
    StartInCity(*this, city);
    Wait(2s);
  }

  void OpenOffer(WatchVideoType type) {
    // The offer type travels in the window's context, which lets a test open any offer directly
    // instead of waiting for the game to make it.
    GameUIUtils::ShowWindow(WindowID::WatchVideoView, ContextWith(type));
    Wait(400ms);
  }

  static void GiveBillions(double count) {
    GameDataManager::Instance().GoodsChange(ItemType::Cash, BigNumber(count, 3), true);
  }
  static int BillboardLevel() { return InstanceManager::MarketingManager().CurrentBillboardLevel(); }
};

TEST_F(ManagerPlay, TheBillboardWakesWhenTheCashIsThereAndAHoldStopsWhenItRunsOut) {
  Start();
  Press("MainView/PercentBadge");
  EXPECT_FALSE(CanTap("Billboard/Buy"));
  // Three upgrades at 1 each fit into 3.5. The tap buys level 2, the hold buys levels 3 and 4, and
  // the 0.5 left over cannot pay for level 5.
  GiveBillions(3.5);
  Tap("Billboard/Buy");
  EXPECT_EQ(TextOf("ManagerView/Billboard/Cars"), "4.4/min");
  Hold("Billboard/Buy", 4s);
  EXPECT_EQ(BillboardLevel(), 4);

  // Now there is cash for far more than the one level that remains, so it is the end of the table
  // and not an empty purse that stops the hold at level 5.
  GiveBillions(9);
  Hold("Billboard/Buy", 4s);
  EXPECT_EQ(TextOf("ManagerView/Billboard/Level"), "Lv.5");
  EXPECT_TRUE(IsShown("ManagerView/Billboard/Top"));
}

TEST_F(ManagerPlay, ARunningCampaignBlocksTheOthersUntilItEnds) {
  Start();
  Press("MainView/PercentBadge");
  EXPECT_EQ(TextOf("Market/Campaign[0]/Bonus"), "+20%");
  EXPECT_FALSE(CanTap("Market/Campaign[3]/Buy"));
  // This campaign multiplies the cars by 1.5, so the first billboard level's 4 a minute becomes 6.
  Tap("Market/Campaign[1]/Offer");
  Wait(2s);
  EXPECT_FALSE(CanTap("Market/Campaign[2]/Buy"));
  EXPECT_EQ(TextOf("PercentBadge/Percent"), "+50%");
  EXPECT_EQ(TextOf("ManagerView/Billboard/Cars"), "6/min");

  // Together with the two seconds above, this outlasts the campaign's period of 5.
  Wait(6s);
  EXPECT_EQ(TextOf("PercentBadge/Percent"), "+0%");
  const auto gold = CommonDataHandler::Instance().GoldBrick();
  // The place is kept before the first tap, because TapAt must hit the same spot whatever the
  // button has become by then. Three quick taps may take the price of 10 once.
  const Vec2 buy = ScreenPositionOf("Market/Campaign[2]/Buy");
  for (int tap = 0; tap < 3; ++tap) TapAt(buy);
  EXPECT_EQ(CommonDataHandler::Instance().GoldBrick(), gold - 10);

  // The campaign runs for 60 seconds and time away counts: 20 seconds of absence plus the restart
  // and the waits leave between 30 and 39, hence the "00:3" prefix.
  QuitAndRestart(20s);
  RunUntil([] { return IsShown("BuffBadges/Campaign"); });
  Wait(2s);
  EXPECT_EQ(SpriteOf("BuffBadges/Campaign/Icon"), "icon_tv_on");
  EXPECT_THAT(TextOf("BuffBadges/Campaign/Time"), testing::StartsWith("00:3"));
}

TEST_F(ManagerPlay, StatisticsMarkTheBuildingsThatEarnLeastAndMost) {
  Start({.buildings = 3});
  Press("MainView/ManagerBtn");
  ASSERT_EQ(Count("ManagerView/StatisticsItem"), 3U);
  EXPECT_TRUE(IsShown("StatisticsItem[0]/Least") && IsShown("StatisticsItem[2]/Best"));
  // With both marks already found on the first and last items, a total of two proves that no other
  // building carries one.
  EXPECT_EQ(Count("StatisticsItem/Least") + Count("StatisticsItem/Best"), 2U);
  EXPECT_EQ(TextOf("Statistics/Seats/Chip"), std::to_string(InstanceManager::BuildingManager().GetAllSeats()));

  Press("ManagerView/Tab[0]");
  EXPECT_FALSE(IsShown("ManagerView/Statistics"));
  EXPECT_EQ(Count("ManagerView/Attractions/Attraction"), 14U);
  // Coming back to the statistics must show three items again, not add three to the earlier ones.
  Press("ManagerView/Tab[2]");
  EXPECT_EQ(Count("ManagerView/StatisticsItem"), 3U);
}

TEST_F(ManagerPlay, TheLiveFiguresCatchUpWithTheLanesAndTheHotelEveryFiveSeconds) {
  // Level 1 brings no cars and level 2 brings two a second, so the billboard level works as a tap
  // that queueUpTo opens and closes.
  host.resources.Override("CSV/billboard_config.csv", "billboard_level,billboard_car_get\n-\n1,0\n2,120");
  Start({.buildings = 6});
  HotelManager& hotel = InstanceManager::HotelManager();
  CarManager& cars = InstanceManager::CarManager();
  MarketingManager& billboard = InstanceManager::MarketingManager();
  InstanceManager::TollStationManager().MaxWaitNumbersByClos = 10;
  // The traffic side keeps its own count of free rooms. Lowering it together with the hotel's
  // keeps the two in step, as when a car takes a room.
  const auto checkIn = [&] {
    cars.UpgradeHotelAddRoom(-1);
    hotel.EnterHotel();
  };
  const auto queueUpTo = [&](int waiting) {
    billboard.SetCurrentBillboardLevel(2);
    RunUntil([&] { return cars.GetTotalQueueNums() == waiting; });
    billboard.SetCurrentBillboardLevel(1);
  };
  const auto load = [] { return At("Statistics/Queue/Load").Get<Sprite>().Tint(); };
  checkIn();
  Press("MainView/ManagerBtn");
  EXPECT_EQ(TextOf("Statistics/Rooms/Chip"), std::to_string(hotel.TotalRooms() - 1));
  EXPECT_EQ(TextOf("Statistics/Queue/Chip"), "0");
  EXPECT_EQ(load(), Color::Parse("#77C540"));
  EXPECT_FALSE(IsShown("Statistics/Rooms/RedNote"));

  while (!hotel.IsFull()) checkIn();
  ASSERT_TRUE(hotel.IsShowRedNode()) << "fewer rooms than half the places in the queues";
  queueUpTo(1);
  RunUntil([] { return TextOf("Statistics/Queue/Chip") == "1"; }, 6s);
  EXPECT_EQ(TextOf("Statistics/Rooms/Chip"), "0");
  EXPECT_TRUE(IsShown("Statistics/Rooms/RedNote"));

  // Ten places in one lane: two cars are a load of 0.2 and four of 0.4.
  for (const auto& [waiting, color] : {std::pair{2, "#77C540"}, {3, "#FFB539"}, {4, "#FFB539"}, {5, "#F05858"}}) {
    // The previous wait ended when the chip changed, so this marks a refresh. The chip must keep
    // the old number until 3.9 seconds after it and show the new one within 2.3 more, which
    // brackets the five-second interval. Filling the queue uses up part of the time, so the wait
    // covers just the rest.
    const double refreshed = Time::Now();
    queueUpTo(waiting);
    Wait(std::chrono::duration<double>(refreshed + 3.9 - Time::Now()));
    EXPECT_EQ(TextOf("Statistics/Queue/Chip"), std::to_string(waiting - 1)) << "not yet five seconds";
    RunUntil([waiting = waiting] { return TextOf("Statistics/Queue/Chip") == std::to_string(waiting); }, 2300ms);
    EXPECT_EQ(load(), Color::Parse(color)) << waiting;
  }
}

TEST_F(ManagerPlay, OffersStartTheirBuffsWhoseBadgesCloseUpAsTheyEnd) {
  Start();
  // Three seconds lets the first buff end during the four-second wait below while the second one
  // still runs.
  CsvReaderManager::Instance().BaseConfig().fast_through_toll_time = 3;
  OpenOffer(WatchVideoType::SpeedUp);
  Press("WatchVideoView/Decline");
  EXPECT_FALSE(IsShown("BuffBadges/SpeedUp"));

  OpenOffer(WatchVideoType::PassQuickly);
  Press("WatchVideoView/Accept");
  // The slot of the first badge, into which the remaining badge must move once this one has gone.
  const Vec2 first = ScreenPositionOf("BuffBadges/FastThrough");
  OpenOffer(WatchVideoType::SpeedUp);
  Press("WatchVideoView/Accept");
  EXPECT_NE(ScreenPositionOf("BuffBadges/SpeedUp"), ScreenPositionOf("BuffBadges/FastThrough"));

  Wait(4s);
  EXPECT_FALSE(IsShown("BuffBadges/FastThrough"));
  EXPECT_TRUE(IsShown("BuffBadges/SpeedUp"));
  EXPECT_EQ(ScreenPositionOf("BuffBadges/SpeedUp"), first);
}

TEST_F(ManagerPlay, DeclinesAreCountedOnlyWhenTheSettingsAskAndNoAdEverResetsTheCount) {
  Start();
  BaseConfigModel& config = CsvReaderManager::Instance().BaseConfig();
  config.interstitial_reward_close_interval = 2;
  // The decline with the control at 0 is not counted and the three at 1 are. The result of 3 lies
  // above the interval of 2, so reaching the interval did not start the count again.
  for (const int control : {0, 1, 1, 1}) {
    config.interstitial_reward_close_control = control;
    OpenOffer(WatchVideoType::SpeedUp);
    Press("WatchVideoView/Decline");
  }
  EXPECT_EQ(CommonDataHandler::Instance().CloseRewardVideoCount(), 3);
}

TEST_F(ManagerPlay, TheHelicopterPaysWhatItsOfferShowsOnce) {
  // The weights 0#9999 rule out cash, so the gift is gold from the range 5#50. The amount varies,
  // which is why the test reads it from the window.
  host.resources.Override("CSV/vip_helicopter_reward.csv",
                          "city_id,cash_range,gold_range,reward_weight\n-\n1,1#1,5#50,0#9999");
  Start();
  MoveClock(1h);
  RunUntil([] { return InstanceManager::PlaneManager().IsEnableClick(); });
  const auto gold = CommonDataHandler::Instance().GoldBrick();
  OpenOffer(WatchVideoType::Plane);
  const int shown = std::stoi(TextOf("WatchVideoView/Info/Text"));
  const Vec2 accept = ScreenPositionOf("WatchVideoView/Accept");
  // The later taps land where the button was, and must not pay the gift again.
  for (int tap = 0; tap < 3; ++tap) TapAt(accept);
  Wait(4s);
  EXPECT_EQ(CommonDataHandler::Instance().GoldBrick(), gold + shown);
}

}  // namespace

}  // namespace seafront
