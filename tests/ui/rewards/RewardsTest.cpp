/*
 * Follows rewards from the button helpers to the balance. A helper launches pooled sprites over
 * the popup root, the first landing credits the whole amount, and the sprites go back to their
 * pool. Flying tells sprites in use from parked ones by position, so its size is the progress of a
 * flight. Sound is off until a test calls SwitchSoundOn, and balances are read from the game data
 * on every check.
 */
#include "core/messages/MessageManager.h"
#include "platform/scene/Scene.h"
#include "platform/templates/Template.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ParticleSystem.h"
#include "platform/widgets/Sprite.h"
#include "services/offers/ShowAdPlace.h"
#include "support/WindowTest.h"
#include "ui/resources/ResourcesHelper.h"
#include "ui/rewards/CommonButton.h"
#include "ui/rewards/GetCashAnimation.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class RewardsTest : public WindowTest {
 protected:
  static double Cash() { return GameDataManager::Instance().CashCount().CurrentDoubleNumber(); }
  static std::int64_t Gold() { return GameDataManager::Instance().GlodBrickCount(); }

  /// The reward sprites that are not parked in their pool.
  static std::vector<Sprite*> Flying() {
    auto sprites = ResourcesHelper::UIPopUpWindowRoot().AllInChildren<Sprite>();
    // Parked sprites are still children of the root, so only the exact parking position tells them
    // apart.
    std::erase_if(sprites, [](Sprite* sprite) { return sprite->Object().Position() == ResourcesHelper::RECYCLE_POS; });
    return sprites;
  }

  void SwitchSoundOn() {
    Template::Load("Music/SoundManager")->Instantiate().Get<SoundManager>().Init();
    // Forgets what starting the manager played, leaving only the sounds of the test.
    host.audio.played.clear();
  }
};

TEST_F(RewardsTest, TenSpritesFlyAndTheFirstLandingCreditsAllOnce) {
  for (const double before : {0, 500}) {  // The second flight uses the pooled objects of the first.
    CommonButton::ReceiveCurrency(ItemType::Cash, BigNumber(500));
    ASSERT_THAT(Flying(), SizeIs(10));
    // Stops in the frame of the first landing: one sprite is parked, nine still fly, and all 500
    // are already credited, not 50.
    RunUntil([&] { return Cash() != before; }, 2s);
    EXPECT_EQ(Cash(), before + 500);
    EXPECT_THAT(Flying(), SizeIs(9));
    Wait(1s);
    EXPECT_EQ(Cash(), before + 500);
    EXPECT_THAT(Flying(), IsEmpty());
    EXPECT_EQ(Scene::Current().JobCount(), 0);
  }
}

TEST_F(RewardsTest, RewardsLandOnTheirCountersOnATallScreen) {
  // The size has to be set before Restart, so that the scene is laid out for it.
  host.screenSize = {1080, 2340};
  Restart();
  Show(R"(<Use template="Common/CurrencyBar" anchor="top"/>)");
  for (const auto& [type, icon] : {std::pair{ItemType::Cash, "Cash/Icon"}, {ItemType::GoldBrick, "Gold/Icon"}}) {
    CommonButton::ShowCurrency(type, {0.3F, -0.5F});
    const Node& sprite = Flying().front()->Object();
    EXPECT_NEAR(sprite.WorldPosition().y, -0.5F, 0.06F);
    Vec2 last{};
    // Keeps the place that the first sprite had just before the count drops from ten, because
    // landing moves it to the parking position.
    for (; Flying().size() == 10; Step()) last = sprite.WorldPosition();
    EXPECT_LT(Distance(last, At(icon).WorldPosition()), 0.001F) << icon;
    // Lets the other nine land, so that the next currency starts with none in flight.
    Wait(1s);
  }
}

TEST_F(RewardsTest, RewardsOfOneFrameFlySideBySideAndOnlyCurrencyIsCredited) {
  for (int i = 0; i < 3; ++i) CommonButton::ReceiveCurrency(ItemType::GoldBrick, BigNumber(30), {}, false);
  CommonButton::ShowCurrency(ItemType::Cash);
  CommonButton::ReceiveCurrency(ItemType::Diamonds, BigNumber(5));
  CommonButton::ReceiveCurrency(ItemType::Box2, BigNumber(5));
  std::map<std::string, int> sprites;
  for (const Sprite* sprite : Flying()) ++sprites[sprite->SpriteName()];
  // Three gold rewards of ten sprites make 30. The 11 cash sprites are ten from ShowCurrency and
  // one that stands for the diamonds.
  EXPECT_EQ(sprites, (std::map<std::string, int>{{"gold_special", 30}, {"cash_middle", 11}, {"box2_special", 1}}));

  Wait(2s);
  EXPECT_THAT(Flying(), IsEmpty());
  EXPECT_EQ(Gold(), 90);
  // ShowCurrency plays the flight without paying anything.
  EXPECT_EQ(Cash(), 0);
  EXPECT_EQ(GameDataManager::Instance().DiamondsCount(), 0);
}

TEST_F(RewardsTest, QuittingAtAnyMomentOfTheFlightCreditsExactlyOnce) {
  std::int64_t earned = 0;
  // These moments run from before the first step to well after the landing. A lost reward would
  // leave the sum 200 short, a double one 200 over.
  for (const int frames : {0, 20, 60, 70, 120}) {
    CommonButton::ReceiveCurrency(ItemType::GoldBrick, BigNumber(200));
    Step(frames);
    RunningEngine().Quit();
    // Only what was committed by the time of quitting may count.
    host.store.DropUncommitted();
    Restart();
    EXPECT_EQ(Gold(), earned += 200) << frames;
  }
}

TEST_F(RewardsTest, TheCoinBurstShowsItsAmountForASecondAndReturnsToItsPool) {
  Node& place = Show("");
  auto& burst = PoolManager::Instance().Spawn<GetCashAnimation>(PoolType::CashEffect, place);
  const Label& label = *burst.Object().InChildren<Label>();
  burst.Play(BigNumber(42));
  Wait(900ms);
  EXPECT_EQ(label.Text(), "42");
  EXPECT_GT(label.Object().Position().y, 100);
  Wait(200ms);
  EXPECT_EQ(label.Text(), "");
  EXPECT_FALSE(label.Enabled());
  // The same address shows that the burst recycled itself when its time was up.
  EXPECT_EQ(&PoolManager::Instance().Spawn<GetCashAnimation>(PoolType::CashEffect, place), &burst);
}

TEST_F(RewardsTest, TheShowerFollowsItsMessageAfterAMoment) {
  SwitchSoundOn();
  const auto* notes = Show(R"(<Use template="Common/CashShower"/>)").InChildren<ParticleSystem>();
  MessageManager::Instance().SendMessage(MessageName::PlayCommonRewardAnimation);
  Step(4);
  EXPECT_FALSE(notes->IsPlaying());
  Step(4);
  EXPECT_GT(notes->ParticleCount(), 0);
  EXPECT_THAT(host.audio.played, ElementsAre("Audio/ScreenCash"));
}

TEST_F(RewardsTest, AnOfferIsGrantedInsideTheTapAndACostIsPaidOnlyWhenCovered) {
  SwitchSoundOn();
  std::string outcomes;
  const auto success = [&] { outcomes += "+"; };
  const auto fail = [&] { outcomes += "-"; };
  // An empty success callback must be tolerated, and the click still makes its sound.
  CommonButton::VideoBtnClick({}, ShowAdPlace::Ad_Off_line);
  EXPECT_THAT(host.audio.played, ElementsAre("Audio/ClickVideoBtn"));
  CommonButton::VideoBtnClick(success, ShowAdPlace::Ad_Off_line, fail);

  GameDataManager::Instance().SetGlodBrickCount(50);
  // The first purchase takes 30 of the 50; the remaining 20 do not cover the second, which calls
  // fail and costs nothing.
  for (int i = 0; i < 2; ++i) CommonButton::CommonBtnClick(ItemType::GoldBrick, 30, success, fail);
  EXPECT_EQ(outcomes, "++-");
  EXPECT_EQ(Gold(), 20);
}

}  // namespace
}  // namespace seafront
