/*
 * Marks a pack as taken, gives its goods and opens a window that lists them. Card boxes, cash
 * boxes and the limited pack's toy are given at once. The gold bricks, and the toys of the
 * once-only pack, are wrapped by HoldBack in a PendingReward that is paid when the window is
 * confirmed. GiveHeldGoods does that later part both for a confirmed window and for a record left
 * by an earlier run, so whatever is held back must survive being written to JSON and read again.
 */
#include "services/shop/packs/PackGrants.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/wallet/GameDataManager.h"
#include "features/toys/CardBoxManager.h"
#include "features/toys/ToyManager.h"
#include "platform/json/Json.h"
#include "services/shop/ShopManager.h"
#include "services/shop/rewards/NewPackageSuccessComtextData.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

void AddGoldBricks(int count) { GameDataManager::Instance().GoodsChange(ItemType::GoldBrick, count, true); }

BaseToySaveModel* FindToyRecord(int toyId) {
  return InstanceManager::ToyManager().GetBaseToySaveModelById(std::to_string(toyId));
}

// Only adds the toy to the window's list; giving it is a separate step. A toy with no config row
// is left out of the list.
void ListToy(NewPackageSuccessComtextData& rewards, int toyId) {
  const auto& toys = CsvReaderManager::Instance().ToyConfigDic();
  if (const auto toy = toys.find(toyId); toy != toys.end())
    rewards.AddRewardItems(RewordType::Mascot, 1, toyId, toy->second.ToyBuffName, toy->second.Toy_resource);
}

void GiveCardBoxes(NewPackageSuccessComtextData& rewards, const ChestPackageConfigModel& pack) {
  // Entry 0 is the count for type 1, so counts of 2, 0, 5 give two boxes of type 1 and five of
  // type 3. A count of 0 still goes to the manager but is not listed.
  for (int type = 1; const int count : pack.ChestNumList) {
    InstanceManager::CardBoxManager().ObtainUseCountByType(type, count);
    if (count > 0) rewards.AddRewardItems(RewordType::Box, count, type);
    ++type;
  }
}

/// Copies of one toy.
struct ToyCopies {
  int id = 0;
  int copies = 0;

  void JsonKeys(auto key) {
    key("id", id);
    key("copies", copies);
  }
};

/// What a pack holds back until its reward window is confirmed, as the save keeps it.
struct HeldGoods {
  int goldBricks = 0;
  std::vector<ToyCopies> toys;

  // These names, like those of ToyCopies, are the format of the save. A record kept by an earlier
  // run is read with them, so renaming one could lose goods that are still held.
  void JsonKeys(auto key) {
    key("goldBricks", goldBricks);
    key("toys", toys);
  }
};

// HoldBack keeps the record under this key and PayHeldBack looks for it there, so both must use
// the same one.
constexpr std::string_view kHeldGoods = "pack";

void GiveHeldGoods(const std::string& record) {
  const auto goods = Json::ReadSaved<HeldGoods>(record, "rewards of a pack");
  // A record that cannot be read gives nothing at all, neither bricks nor toys.
  if (!goods) return;
  AddGoldBricks(goods->goldBricks);
  for (const ToyCopies& held : goods->toys) {
    BaseToySaveModel* toy = FindToyRecord(held.id);
    // A toy with no save record is passed over, and those after it are still given.
    if (toy == nullptr) continue;
    toy->WaitUseNums = held.copies;
    InstanceManager::ToyManager().FireRewardAndMarkNew(*toy);
  }
}

PendingReward HoldBack(const HeldGoods& goods) { return {kHeldGoods, Json::Write(goods), GiveHeldGoods}; }

void ShowPackRewards(NewPackageSuccessComtextData rewards) {
  GameUIUtils::ShowWindow(WindowID::NewPackageSuccess, std::move(rewards));
}

}  // namespace

void PackGrants::OncePack(const OnePackageConfigModel& pack) {
  NewPackageSuccessComtextData rewards(NewPackageSuccessTpye::MostRewardPackage);
  rewards.AddRewardItems(RewordType::GoldBrick, pack.GoldNum, 0);
  rewards.AddRewardItems(RewordType::CashBox, 1, pack.CashBoxId);
  for (const int toyId : pack.ToyIdList) ListToy(rewards, toyId);
  // Ids and counts are paired by position: ids 7, 9 with counts 1, 3 hold one copy of toy 7 and
  // three of toy 9. Fewer counts than ids make at throw before anything is given.
  HeldGoods held{.goldBricks = pack.GoldNum};
  for (size_t i = 0; i < pack.ToyIdList.size(); ++i)
    held.toys.push_back({.id = pack.ToyIdList[i], .copies = pack.ToyChipNumList.at(i)});
  // The debt travels in the window's context, where Confirm finds it, so it must be set before
  // rewards is moved away.
  rewards.owed = HoldBack(held);
  ShowPackRewards(std::move(rewards));

  ShopManager& shop = InstanceManager::ShopManager();
  shop.SetHaveBuyOncePackage(true);
  shop.OnePackageSuccess(pack.CashBoxId);
  // Sent after the pack is recorded, because ShopView reads that record when it handles the
  // message.
  MessageManager::Instance().SendMessage(MessageName::OnePackageBuySuccess);
}

void PackGrants::NormalCardPack(const ChestPackageConfigModel& pack) {
  InstanceManager::ShopManager().SetHaveBuyCardNormalPackage(true);
  NewPackageSuccessComtextData rewards(NewPackageSuccessTpye::CardNormalPackage);
  GiveCardBoxes(rewards, pack);
  ShowPackRewards(std::move(rewards));
}

void PackGrants::LimitedCardPack(const ChestPackageConfigModel& pack) {
  NewPackageSuccessComtextData rewards(NewPackageSuccessTpye::CardLimitPackage);
  InstanceManager::ShopManager().SetHaveBuyCardLimitPackage(true);
  GiveCardBoxes(rewards, pack);
  if (BaseToySaveModel* toy = FindToyRecord(pack.ExtraToyId)) {
    ++toy->WaitUseNums;
    InstanceManager::ToyManager().FireRewardAndMarkNew(*toy);
  }
  ListToy(rewards, pack.ExtraToyId);
  ShowPackRewards(std::move(rewards));
}

PendingReward PackGrants::GiftCard(int index) {
  const ChestGoldPackageModel& card = CsvReaderManager::Instance().LimitGifPackList().at(index);
  NewPackageSuccessComtextData rewards(NewPackageSuccessTpye::OncePackage);
  // Confirm sends the message that settles a gift card only when this is not -1, and passes the
  // index along.
  rewards.param = index;

  // The list is copied, changed and set as a whole, which keeps the other marks: 0, 1, 0 with
  // index 2 becomes 0, 1, 1. An index out of range throws before anything is given.
  std::vector<int> taken = CommonDataHandler::Instance().LimitGiftPackList();
  taken.at(index) = 1;
  CommonDataHandler::Instance().SetLimitGiftPackList(taken);
  // Returned to the caller instead of being put in rewards.owed, because LimitPackageComponent
  // does the paying for gift cards.
  PendingReward goldBricks = HoldBack({.goldBricks = card.gold_bar_num});
  ShopManager& shop = InstanceManager::ShopManager();
  // Set before the window opens, so that ShopView can tell at its closing that it belonged to a
  // gift card.
  shop.SpecialGiftPack = true;

  InstanceManager::CardBoxManager().ObtainUseCountByType(card.chest_id_num.at(0), card.chest_id_num.at(1));
  // Only index 2, the third card, has cash boxes; for the others cash_id_num is not read.
  if (index == kGiftCardWithCashBoxes) {
    shop.BuyLimitPackageAddCashBox(card.cash_id_num.at(0), card.cash_id_num.at(1));
    rewards.AddRewardItems(RewordType::CashBox, card.cash_id_num.at(1), card.cash_id_num.at(0));
  }
  rewards.AddRewardItems(RewordType::Box, card.chest_id_num.at(1), card.chest_id_num.at(0));
  rewards.AddRewardItems(RewordType::GoldBrick, card.gold_bar_num, 0);
  ShowPackRewards(std::move(rewards));
  return goldBricks;
}

void PackGrants::PayHeldBack() { PendingReward::PayKept(kHeldGoods, GiveHeldGoods); }

}  // namespace seafront
