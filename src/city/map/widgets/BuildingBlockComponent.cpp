/*
 * Keeps the site covers in step with which buildings are unlocked and which blocks are bought. Two
 * things are handled apart: ShowCover decides whether a cover stands, TintCover whether it has its
 * plain colours or the unbought tint. ShowSavedState works out both from the saved state, at the
 * start and on a reset; between those, messages change them piece by piece.
 */
#include "city/map/widgets/BuildingBlockComponent.h"

#include "city/buildings/BuildingManager.h"
#include "city/map/Blocks.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "platform/base/Lists.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Widget.h"
#include "ui/resources/ResourcesHelper.h"

namespace seafront {
namespace {

/// Just before the new building shows, while the dust still hides the site.
constexpr float kCoverGoesAfter = 2.5F;

}  // namespace

void BuildingBlockComponent::Bind(Fields& fields) {
  // Indexing the map creates the entry, so these five types are the ones for which
  // covers.contains() is true later.
  fields.Required("_CourierCompanyPlot", covers[BuildingType::CourierCompany]);
  fields.Required("_ThemeParkPlot", covers[BuildingType::ThemePark]);
  fields.Required("_VehicleStorePot", covers[BuildingType::VehicleStore]);
  fields.Required("_VehicleStoreBaseTrack", vehicleStoreBaseTrack);
  fields.Required("_ScienceMuseumBlockHelp", covers[BuildingType::ScienceMuseum]);
  fields.Required("_BeachResortPlotHelp", covers[BuildingType::BeachResort]);
}

std::vector<MessageName> BuildingBlockComponent::AddMessage() {
  using enum MessageName;
  return {UnlockNewBuildingAction, ResetAction, SetAllBuildingMaxLevel, BuyNewBlockAction};
}

void BuildingBlockComponent::HandleMessage(const MessageBody& body) {
  switch (body.name) {
    case MessageName::UnlockNewBuildingAction:
      // The unlock state is read when the delay ends, not when the message arrives, so what holds
      // at that moment decides.
      Delay(kCoverGoesAfter, [this, type = body.Get<BuildingType>(0)] {
        ShowCover(type, !InstanceManager::BuildingManager().BuildingIsUnlock(type));
      });
      if (const auto next = Blocks::Next()) TintCover(*next, Blocks::Unbought());
      return;
    case MessageName::ResetAction: return ShowSavedState();
    case MessageName::SetAllBuildingMaxLevel:
      for (const auto& [type, cover] : covers) ShowCover(type, false);
      return;
    case MessageName::BuyNewBlockAction: return TintCover(Blocks::NamedIn(body), Color::White());
    default: return;
  }
}

void BuildingBlockComponent::ShowSavedState() {
  const std::vector<int> bought = CommonDataHandler::Instance().UnlockedCityIdList();
  for (const auto& [type, cover] : covers) {
    ShowCover(type, !InstanceManager::BuildingManager().BuildingIsUnlock(type));
    // Buildings with ids up to this limit get no tint in this loop, whatever the list of bought
    // cities holds.
    if (IdOf(type) <= ResourcesHelper::FirstCityMaxBuildingId) continue;
    TintCover(type, Contains(bought, Blocks::CityOf(type)) ? Color::White() : Blocks::Unbought());
  }
  // Comes after the loop, so that the next block ends with the unbought tint whatever the loop
  // gave it.
  if (const auto next = Blocks::Next()) TintCover(*next, Blocks::Unbought());
}

void BuildingBlockComponent::ShowCover(BuildingType type, bool shown) {
  if (covers.contains(type)) covers.at(type)->Object().SetActive(shown);
  // The base track is the reverse of the store's cover: it shows when the cover is hidden.
  if (type == BuildingType::VehicleStore) vehicleStoreBaseTrack->SetActive(!shown);
}

void BuildingBlockComponent::TintCover(BuildingType type, Color tint) {
  if (!covers.contains(type)) return;
  // Inactive parts are included, or they would still have the old tint when shown later.
  for (Widget* part : covers.at(type)->Object().AllInChildren<Widget>(Inactive::Include)) part->SetTint(tint);
}

}  // namespace seafront
