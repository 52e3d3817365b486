/*
 * Shows the reset offer and starts the reset through ResetManager. OnShowWindow wires the buttons,
 * writes the texts of the current level and picks either the normal panels or those for the
 * highest level. When cash changes, RefreshPrice runs again on its own.
 */
#include "screens/reset/ResetCityView.h"

#include "core/base/InstanceManager.h"
#include "platform/templates/Fields.h"
#include "screens/reset/ResetManager.h"
#include "ui/prices/PriceButton.h"

namespace seafront {

void ResetCityView::Bind(Fields& fields) {
  fields.Required("_CloseGo", closeGo);
  fields.Required("_BtnUISprite", btnUISprite);
  fields.Required("_IconUISPrite", iconUISprite);
  fields.Required("_PriceUILabel", priceUILabel);
  fields.Required("_LevelUILabel", levelUILabel);
  fields.Required("_DefaultLeftUILabel", defaultLeftUILabel);
  fields.Required("_DefaultRightUILabel", defaultRightUILabel);
  fields.Required("_DefaultMaxUILabel", defaultMaxUILabel);
  fields.Required("_DefaultUIGo", defaultUIGo);
  fields.Required("_MaxUIGo", maxUIGo);
  fields.Required("_DefaultBtnGo", defaultBtnGo);
  fields.Required("_MaxBtnGo", maxBtnGo);
}

void ResetCityView::OnShowWindow(const WindowContext& /*context*/) {
  closeGo->OnClick(Closer());
  // FireReset calls its callback before it returns, and the inner reference to `close` depends on
  // that. The window closes whether or not the reset took place, since the result is ignored.
  btnUISprite->Object().OnClick(
      [close = Closer()] { InstanceManager::ResetManager().FireReset([&close](bool /*done*/) { close(); }); });
  ShowLevel();
  RefreshPrice();

  const bool isMax = InstanceManager::ResetManager().IsMaxLevel();
  maxUIGo->SetActive(isMax);
  maxBtnGo->SetActive(isMax);
  defaultUIGo->SetActive(!isMax);
  defaultBtnGo->SetActive(!isMax);
}

void ResetCityView::ShowLevel() {
  const ResetManager& reset = InstanceManager::ResetManager();
  const auto* found = reset.GetResetModel(reset.CurrentLevel());
  // A level with no row falls back to an empty model, so the labels get its default values instead
  // of reading through null.
  const ResetConfigCSVAutoModel row = found != nullptr ? *found : ResetConfigCSVAutoModel{};
  levelUILabel->SetText(std::to_string(reset.CurrentLevel()));
  iconUISprite->SetSpriteName(row.reset_manager_resource);
  defaultLeftUILabel->SetText(row.reset_multi_show_1);
  defaultRightUILabel->SetText(row.reset_multi_show_2);
  defaultMaxUILabel->SetText(row.reset_multi_show_1);
}

// At the highest level IsEnableReset is false, however much cash there is.
void ResetCityView::RefreshPrice() {
  const ResetManager& reset = InstanceManager::ResetManager();
  PriceButton::Show(*btnUISprite, *priceUILabel, reset.CurrentPrice(), reset.IsEnableReset());
}

}  // namespace seafront
