/*
 * Shows the running campaign's bonus on a label and opens the manager window at its market panel
 * on a tap. The label is set once at the start and again on each message of a changed marketing
 * state, so it needs no tick of its own.
 */
#include "features/marketing/MarketAddPercentComponent.h"

#include "core/base/InstanceManager.h"
#include "features/marketing/MarketingManager.h"
#include "platform/templates/Fields.h"
#include "ui/windows/GameUIUtils.h"
#include "ui/windows/ManagerWindowContextData.h"

namespace seafront::inline Marketing {

void MarketAddPercentComponent::Bind(Fields& fields) {
  fields.Required("_PercentageLabel", percentageLabel);
  fields.Required("_MarketingGo", marketingGo);
}

void MarketAddPercentComponent::OnComponentInit() {
  marketingGo->OnClick(OnMarketingClick);
  // The "Add" child is optional; where it exists it opens the same panel.
  if (Node* add = marketingGo->Find("Add")) add->OnClick(OnMarketingClick);
  UpdatePercentageValue();
}

void MarketAddPercentComponent::UpdatePercentageValue() {
  const auto& marketing = InstanceManager::MarketingManager();
  // The last campaign is read only while its buff runs, since value() needs a campaign to be
  // there.
  percentageLabel->SetText(marketing.IsBuffState() ? MarketingManager::BonusText(marketing.LastCampaign().value().Type)
                                                   : "+0%");
}

void MarketAddPercentComponent::OnMarketingClick() {
  GameUIUtils::ShowWindow(WindowID::ManagerView, ManagerWindowContextData(ManagerPanelType::Market));
}

}  // namespace seafront::inline Marketing
