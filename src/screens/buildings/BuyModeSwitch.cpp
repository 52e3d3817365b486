/*
 * Wires the two mode buttons to a window and words the caption of its buy button. The switch does
 * not remember the mode: a tap only calls the window's callback, and the highlight moves when the
 * window calls Show.
 */
#include "screens/buildings/BuyModeSwitch.h"

#include "platform/templates/Fields.h"
#include "platform/widgets/Sprite.h"
#include "ui/localization/SetUILocalize.h"
#include "ui/localization/UILocalizeKey.h"

namespace seafront {

void BuyModeSwitch::Bind(Fields& fields) {
  fields.Required("_UpgardeOneBtn", upgardeOneBtn);
  fields.Required("_UpgardeMaxBtn", upgardeMaxBtn);
  fields.Required("_SelectOneSperite", selectOneSperite);
  fields.Required("_SelectMaxSperite", selectMaxSperite);
}

void BuyModeSwitch::OnChoose(const std::function<void(UpgradeType)>& choose) const {
  upgardeOneBtn->OnClick([choose] { choose(UpgradeType::Upgrade_One); });
  upgardeMaxBtn->OnClick([choose] { choose(UpgradeType::Upgrade_Max); });
}

void BuyModeSwitch::Show(UpgradeType mode) const {
  selectOneSperite->SetEnabled(mode == UpgradeType::Upgrade_One);
  selectMaxSperite->SetEnabled(mode == UpgradeType::Upgrade_Max);
}

void ShowUpgradeCaption(const Ref<Label>& caption, int count) {
  // A count of 5 is passed into the text; a count of 1 takes the wording without a number.
  if (count > 1) return SetUILocalize(caption, UILocalizeKey::BUILDING_UPGRADE2, count);
  SetUILocalize(caption, UILocalizeKey::BUILDING_UPGRADE);
}

}  // namespace seafront
