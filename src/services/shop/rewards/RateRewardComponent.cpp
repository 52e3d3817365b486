/*
 * Draws one reward as a card: Show sets the count and chooses a style, an icon widget, a picture
 * and a name key by the reward's kind, and ShowCard applies them. The style is an index into both
 * the background and the colour table, so one number keeps the background, the name strip and the
 * count strip in matching colours. Bind has to run first, since both methods use the widgets it
 * finds.
 */
#include "services/shop/rewards/RateRewardComponent.h"

#include <array>

#include "platform/templates/Fields.h"
#include "platform/templates/StyleColor.h"
#include "services/shop/ShopTexts.h"
#include "ui/localization/SetUILocalize.h"

namespace seafront {
namespace {

// The values index spriteNameArray and colorsArray, so all three must keep the same order:
// kPurpleCard is 1 and gives "bg_reward_purple" and "cardPurple".
enum RewardStyle : size_t { kBlueCard, kPurpleCard, kOrangeCard, kWathetCard, kGreenCard, kGrayCard };

constexpr std::array spriteNameArray{"bg_reward_blue",   "bg_reward_purple", "bg_reward_orange",
                                     "bg_reward_wathet", "bg_reward_green",  "bg_reward_gray"};
constexpr std::array colorsArray{"cardBlue", "cardPurple", "cardOrange", "cardWathet", "cardGreen", "cardGray"};
// Indexed by the type of card box less one: type 1 is gray and type 4 orange. The at() in Show
// throws for a type outside 1 to 4.
constexpr std::array kCardBoxStyles{kGrayCard, kBlueCard, kPurpleCard, kOrangeCard};

}  // namespace

void RateRewardComponent::Show(const RewordItemData& reward) {
  numTxt->SetText(ShopTexts::Count(reward.num));
  switch (reward.rewordType) {
    case RewordType::CashBox:
      return ShowCard(kGreenCard, *cashBoxGoldIcon, Format("cash_box_{0}", reward.boxId), reward.headName);
    // Gold bricks arrive with an empty headName, so their name key is fixed here; they share the
    // icon widget of the cash boxes.
    case RewordType::GoldBrick: return ShowCard(kBlueCard, *cashBoxGoldIcon, "diamond_4", "Shop_GoldBricks");
    case RewordType::Box:
      return ShowCard(kCardBoxStyles.at(reward.boxId - 1), *boxIcon, Format("box{0}_1", reward.boxId), reward.headName);
    case RewordType::Mascot: return ShowCard(kWathetCard, *toyIcon, reward.spriteName, reward.headName);
  }
}

void RateRewardComponent::Bind(Fields& fields) {
  fields.Required("BgIcon", bgIcon);
  fields.Required("BoxIcon", boxIcon);
  fields.Required("CashBoxGoldIcon", cashBoxGoldIcon);
  fields.Required("ToyIcon", toyIcon);
  fields.Required("NameBg", nameBg);
  fields.Required("NumBg", numBg);
  fields.Required("NumTxt", numTxt);
  fields.Required("NameTxt", nameTxt);
}

void RateRewardComponent::ShowCard(size_t style, Sprite& icon, std::string_view picture, std::string_view nameKey) {
  bgIcon->SetSpriteName(spriteNameArray.at(style));
  nameBg->SetTint(StyleColor(colorsArray.at(style)));
  numBg->SetTint(nameBg->Tint());
  icon.Object().SetActive(true);
  icon.SetSpriteName(picture);
  SetUILocalize(nameTxt, nameKey);
}

}  // namespace seafront
