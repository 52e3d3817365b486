/*
 * Drives the shared MessageManager, and the classes that listen through it, with real sends.
 * Handlers made by the fixture append a mark to one string, so its text shows who was called and
 * in what order. The tests cover listeners that change during a send, a listener that throws, a
 * MonoSingleton that subscribes by itself, and the order in which the wallet saves and announces.
 */
#include "core/base/MonoSingleton.h"
#include "core/wallet/GameDataManager.h"
#include "support/MessageLog.h"
#include "support/RunTest.h"

namespace seafront {
namespace {

using testing::ElementsAre;

class Bus : public RunTest {
 protected:
  static void Send() { MessageManager::Instance().SendMessage(MessageName::ResetAction); }
  // The handler keeps the fixture's address and the bare pointer, so neither the fixture nor the
  // mark may go away before the subscription does.
  MessageManager::Handler Note(const char* mark) {
    return [this, mark](const MessageBody&) { heard += mark; };
  }

  std::string heard;
};

TEST_F(Bus, ASendKeepsTheListenersItBeganWithButNeverCallsADeadOne) {
  const std::vector names{MessageName::ResetAction};
  MessageSubscription removed;
  MessageSubscription added;
  auto destroyed = std::make_unique<MessageSubscription>();
  MessageSubscription first(names, [&](const MessageBody&) {
    // The closure goes on using its captures after removing itself, so the send has to keep a
    // running handler alive.
    first.Remove();
    removed.Remove();
    destroyed.reset();
    added.Register(names, Note("a"));
  });
  removed.Register(names, Note("r"));
  destroyed->Register(names, Note("d"));
  Send();
  // The removed listener still hears this send because it was there at the start; the destroyed
  // one is skipped and the added one waits for the next send.
  EXPECT_EQ(heard, "r");
  Send();
  EXPECT_EQ(heard, "ra");
  added.Remove();
  EXPECT_FALSE(MessageManager::Instance().HasMessageListener(MessageName::ResetAction));
}

TEST_F(Bus, AnErrorStopsTheSendAndReachesTheSender) {
  const MessageSubscription wrong({MessageName::ResetAction}, [](const MessageBody& body) { body.Get<int>(0); });
  const MessageSubscription later({MessageName::ResetAction}, Note("x"));
  EXPECT_ANY_THROW(Send());
  // Index 0 now exists but holds text, so asking for an int fails on the type instead of on a
  // missing value.
  EXPECT_ANY_THROW(MessageManager::Instance().SendMessage(MessageName::ResetAction, "text"));
  EXPECT_EQ(heard, "");
}

class Eavesdropper final : public MonoSingleton<Eavesdropper> {
 public:
  MessageManager::Handler onMessage;

 private:
  std::vector<MessageName> AddMessage() override { return {MessageName::ResetAction, MessageName::ResetAction}; }
  void HandleMessage(const MessageBody& body) override { onMessage(body); }
};

TEST_F(Bus, APieceListensFromItsFirstFrameUntilItIsDestroyed) {
  Eavesdropper& piece = Eavesdropper::Instance();
  piece.onMessage = Note("p");
  // No frame has run yet, so this send leaves no mark. After the frame the piece hears even while
  // inactive.
  Send();
  engine->Frame();
  piece.Object().SetActive(false);
  Send();
  EXPECT_EQ(heard, "pp") << "it listed the name twice";
  piece.Object().Destroy();
  engine->Frame();
  EXPECT_FALSE(MessageManager::Instance().HasMessageListener(MessageName::ResetAction));

  Eavesdropper& placed = Scene::Create("One").Add<Eavesdropper>();
  Scene::Create("Two").Add<Eavesdropper>();
  EXPECT_EQ(&Eavesdropper::Instance(), &placed);
  EXPECT_TRUE(host.TakeError("MonoSingleton is more than one"));
}

TEST_F(Bus, TheWalletSavesThenAnnouncesAndRefusesWhatItCannotPay) {
  auto& wallet = GameDataManager::Instance();
  MessageLog log{MessageName::OnItemChange, MessageName::CashChangeAction, MessageName::GoldBrickChangeAction};
  wallet.SetCashCount(BigNumber(500));
  EXPECT_FALSE(wallet.GoodsChange(ItemType::Cash, 501, false));
  EXPECT_FALSE(wallet.GoodsChange(ItemType::Box1, 1, true));
  EXPECT_THAT(log.Take(), ElementsAre("OnItemChange", "OnItemChange"));

  const MessageSubscription check({MessageName::CashChangeAction}, [&](const MessageBody& body) {
    // The message carries the amount paid and false for a payment, and the balance is already 0
    // when it arrives.
    EXPECT_EQ(body.Get<BigNumber>(0), BigNumber(500));
    EXPECT_FALSE(body.Get<bool>(1));
    EXPECT_EQ(wallet.CashCount(), BigNumber());
  });
  EXPECT_TRUE(wallet.GoodsChange(ItemType::Cash, 500, false));
  EXPECT_THAT(log.Take(), ElementsAre("CashChangeAction", "OnItemChange"));

  wallet.SetGlodBrickCount(10);
  // The amount loses its fraction before it is taken: 10 - 2 = 8, whereas cutting 7.1 afterwards
  // would leave 7.
  EXPECT_TRUE(wallet.GoodsChange(ItemType::GoldBrick, 2.9, false));
  EXPECT_EQ(wallet.GlodBrickCount(), 8);
  EXPECT_TRUE(wallet.CurrencyIsEnough(ItemType::GoldBrick, 8.7));
  EXPECT_TRUE(wallet.GoodsChange(ItemType::GoldBrick, BigNumber(1, 50), true));
  EXPECT_EQ(wallet.GlodBrickCount(), std::numeric_limits<std::int64_t>::max());
  EXPECT_TRUE(wallet.GoodsChange(ItemType::Diamonds, 2.5, true));
  // Diamonds keep their fraction: if both amounts were cut to 2, this payment would pass.
  EXPECT_FALSE(wallet.GoodsChange(ItemType::Diamonds, 2.6, false));
}

}  // namespace
}  // namespace seafront
