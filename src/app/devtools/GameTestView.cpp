/*
 * Connects the developer window's inputs and buttons to commands that change the running game.
 * Bind fills the references from the template, and OnCreatWindow then pairs each input with a save
 * button and a command by row. The text commands parse their input and hand the result to the
 * wallet, building or toy managers. The two test buttons close the window and send a message
 * instead.
 */
#include "app/devtools/GameTestView.h"

#include <array>
#include <limits>
#include <optional>

#include "city/buildings/BuildingManager.h"
#include "config/progression/ToyConfigModel.h"
#include "core/base/InstanceManager.h"
#include "core/numbers/BigNumberManager.h"
#include "core/wallet/GameDataManager.h"
#include "features/toys/ToyManager.h"
#include "platform/base/Numeric.h"
#include "platform/templates/Fields.h"
#include "ui/rewards/CommonButton.h"
#include "ui/sound/SoundManager.h"

namespace seafront {
namespace {

/// Nothing for a text without "#", and for an amount that the wallet could not hold.
std::optional<BigNumber> CashIn(const std::string& text) {
  if (text.find('#') == std::string::npos) return std::nullopt;
  // Text that cannot be converted may raise; that is turned into an empty result, so a typing
  // mistake does not end the game.
  try {
    const BigNumber cash = BigNumberManager::ChangeBigNumber(text);
    const double amount = cash.CurrentDoubleNumber();
    // The first comparison turns away zero, negative amounts and NaN; the second turns away
    // infinity and the largest double itself.
    return amount > 0 && amount < std::numeric_limits<double>::max() ? std::optional(cash) : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void GameTestView::Bind(Fields& fields) {
  fields.Required("uiInputs", uiInputs);
  fields.Required("saveBtn", saveBtn);
  fields.Required("closeBtn", closeBtn);
  fields.Required("_OneKeyMaxLevelBtn", oneKeyMaxLevelBtn);
  fields.Required("_NovTestBtn", novTestBtn);
  fields.Required("_NumericalTestBtn", numericalTestBtn);
}

void GameTestView::OnCreatWindow() {
  // The order is the contract with the template: row 0 is cash, row 1 gold, row 2 a building's id
  // and row 3 a toy's level.
  constexpr std::array kCommands{&GameTestView::GrantCash, &GameTestView::GrantGold, &GameTestView::SetBuildingMaxLevel,
                                 &GameTestView::SetToyLevel};
  for (size_t row = 0; row < kCommands.size(); ++row) {
    // The command and the input are captured by value because the loop is over when the click
    // comes. The text is read at the click, and at() raises if the template lists fewer than four
    // rows.
    saveBtn.at(row)->OnClick(
        [this, command = kCommands[row], input = uiInputs.at(row)] { (this->*command)(input->Value()); });
  }
  closeBtn->OnClick(Closer());
  oneKeyMaxLevelBtn->OnClick([] {
    InstanceManager::BuildingManager().MaxLevelGM();
    GameUIUtils::CloseWindow(WindowID::GameTestView);
  });
  novTestBtn->OnClick([this] { CloseAndSend(MessageName::NovTestAction); });
  numericalTestBtn->OnClick([this] { CloseAndSend(MessageName::NumericalTestAction); });
}

void GameTestView::GrantCash(const std::string& text) {
  const auto cash = CashIn(text);
  if (!cash) return;
  GameDataManager::Instance().GoodsChange(ItemType::Cash, *cash, true);
  MessageManager::Instance().SendMessage(MessageName::PlayCommonRewardAnimation);
}

void GameTestView::GrantGold(const std::string& text) {
  // Text that gives no number counts as 0, which the next line ignores along with negative
  // numbers.
  const int goldbrick = TryParseNumber<int>(text).value_or(0);
  if (goldbrick > 0) CommonButton::ReceiveCurrency(ItemType::GoldBrick, BigNumber(goldbrick));
}

void GameTestView::SetBuildingMaxLevel(const std::string& id) {
  InstanceManager::BuildingManager().SetBuildingMaxLevelGM(id);
  SoundManager::Instance().PlayOneShot(AudioClipType::Upgrade_Success);
  GameUIUtils::CloseWindow(WindowID::GameTestView);
}

void GameTestView::SetToyLevel(const std::string& text) {
  const size_t mark = text.find('#');
  if (mark == std::string::npos) return;
  const std::string id = text.substr(0, mark);
  // For "7#3" the id is "7" and the level 3. A level that does not parse becomes -1 and is refused
  // below.
  const int level = TryParseNumber<int>(text.substr(mark + 1)).value_or(-1);
  ToyManager& toys = InstanceManager::ToyManager();
  const BaseToySaveModel* toy = toys.GetBaseToySaveModelById(id);
  // Levels are positions in the toy's upgrade list, so a list of 5 entries accepts 0 to 4. The
  // null check must come first, as the list is read through the toy.
  if (toy == nullptr || level < 0 || level >= std::ssize(toy->Row().ToyUpgradeNumList)) return;
  toys.SaveToyIdAndLevelForTest(id, level);
  SoundManager::Instance().PlayOneShot(AudioClipType::GetToy);
}

void GameTestView::CloseAndSend(MessageName message) {
  Closer()();
  MessageManager::Instance().SendMessage(message);
}

}  // namespace seafront
