/*
 * Finds the map's objects by path once, then switches them on and off as messages report changes
 * in the game. InitView fills the plot and ring tables that the handlers look up with at(), so it
 * has to run before a message arrives. The visible state is worked out in layers: ShowOwnedPlots
 * sets blocks and buildings, UpdateBuildTipShow sets build signs and countdowns, and ShowNextBlock
 * then reveals the one block on offer. Taps and ring starts are passed on to the managers and to
 * BuildingProgress.
 */
#include "city/map/CityMapComponent.h"

#include <fmt/core.h>

#include "city/buildings/BuildingManager.h"
#include "city/buildings/CityManager.h"
#include "city/map/Blocks.h"
#include "city/vending/VendingMachineManager.h"
#include "config/city/CityConfigModel.h"
#include "core/base/InstanceManager.h"
#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "platform/base/Color.h"
#include "platform/base/EnumNames.h"
#include "screens/tutorial/GuideManager.h"
#include "ui/pools/PoolManager.h"
#include "ui/pools/PoolType.h"
#include "ui/resources/ResourcesHelper.h"
#include "ui/windows/GameUIUtils.h"
#include "ui/windows/WindowID.h"

namespace seafront {
namespace {

constexpr float kBuildSeconds = 2.6F;

bool IsBuilt(BuildingType type) { return InstanceManager::BuildingManager().BuildingIsUnlock(type); }

}  // namespace

std::vector<MessageName> CityMapComponent::AddMessage() {
  using enum MessageName;
  return {CashChangeAction,       ResetAction,       UnlockNewBuildingAction, BuildingStartProgress,
          SetAllBuildingMaxLevel, BuyNewBlockAction, NewBlockCdOverAction,    GuideComplete6};
}

void CityMapComponent::HandleMessage(const MessageBody& body) {
  switch (body.name) {
    case MessageName::CashChangeAction: return UpdateHintPrices();
    // ShowNextBlock must follow the reset, which hides the blocks beyond the owned range, the
    // offered one included.
    case MessageName::ResetAction: ResetBuildingShow(); return ShowNextBlock();
    case MessageName::UnlockNewBuildingAction: return OnBuildingUnlocked(body.Get<BuildingType>(0));
    case MessageName::BuildingStartProgress: {
      BuildingProgress& ring = *buildingProgressDic.at(body.Get<int>(0));
      // Finish and HideProgress leave a ring inactive, so it is switched on before its cycle
      // starts.
      ring.Object().SetActive(true);
      return ring.StartProgress(body.Get<int>(0), static_cast<float>(body.Get<double>(1)));
    }
    case MessageName::SetAllBuildingMaxLevel: return ShowEverything();
    case MessageName::BuyNewBlockAction:
    case MessageName::NewBlockCdOverAction:
      // Both messages clear the unbought tint. The payload may be a type or an id, hence NamedIn.
      plots.at(Blocks::NamedIn(body)).block->SetTint(Color::White());
      // With the countdown at zero or below, the update now picks the build sign for this plot.
      if (body.name == MessageName::NewBlockCdOverAction) UpdateBuildTipShow();
      return;
    case MessageName::GuideComplete6: return UpdateBuildTipShow();
    default: return;
  }
}

void CityMapComponent::InitView() {
  // Rings run on to Lounge, but plots stop at BeachResort, so facilities between the two have a
  // ring and no plot.
  for (int id = IdOf(BuildingType::Restaurant); id <= IdOf(BuildingType::Lounge); ++id) {
    buildingProgressDic[id] =
        Object().At(fmt::format("ProgressParent/BuildingProgress_{}", id)).Get<BuildingProgress>();
    if (id <= IdOf(BuildingType::BeachResort)) FindPlot(static_cast<BuildingType>(id));
  }
  ShowOwnedPlots();
  UpdateBuildTipShow();
  ShowNextBlock();
}

void CityMapComponent::FindPlot(BuildingType type) {
  const int id = IdOf(type);
  Plot& plot = plots[type];
  plot.block = Object().At(fmt::format("Block/{}Block", NameOf(type))).Get<Widget>();
  // The tap target is a child of the block, named by the bare id.
  plot.block->Object().At(std::to_string(id)).OnClick([type] { OnBuildingClick(type); });
  plot.building = Object().At(fmt::format("Building/{}Building", NameOf(type)));
  plot.hint = Object().At(fmt::format("BuildableHint/Build_{}", id)).Get<BuildableHint>();
  // Returning here leaves tip null for the first block, which is why later code tests it before
  // use.
  if (id <= ResourcesHelper::FirstCityMaxBuildingId) return;
  plot.tip = Object().At(fmt::format("BlockUnlock/PlotUnlockTip_{}", id)).Get<PlotUnlockTipComponent>();
}

void CityMapComponent::ShowOwnedPlots() {
  // Blocks up to this type are shown even when empty; a building also has to be unlocked.
  const BuildingType last = InstanceManager::CityManager().GetCanUnlockBuildingMaxType();
  for (const auto& [type, plot] : plots) {
    plot.block->Object().SetActive(type <= last);
    plot.building->SetActive(type <= last && IsBuilt(type));
  }
}

void CityMapComponent::HideProgress() {
  for (const auto& [id, ring] : buildingProgressDic) ring->Object().SetActive(false);
}

void CityMapComponent::UpdateBuildTipShow() {
  // Only the list's length is used: three ids admit the plots at indices 0 to 2.
  const std::vector<int>& ids = InstanceManager::CityManager().CityConfigModel().CanBuildIdList;
  const bool mayBuild = InstanceManager::GuideManager().IsGuideComplete();
  for (const auto& [type, plot] : plots) {
    // The sign is hidden during the guide, beyond the buildable range and once the building
    // stands. Otherwise a running countdown takes precedence over the sign.
    if (!mayBuild || Blocks::IndexOf(type) >= ids.size() || IsBuilt(type)) {
      plot.hint->Object().SetActive(false);
    } else if (plot.tip && Blocks::CountdownLeft(type) > 0) {
      plot.block->SetTint(Blocks::Unbought());
      plot.tip->Object().SetActive(true);
      // True marks a running countdown; ShowNextBlock passes false for a block still to be bought.
      plot.tip->InitItem(IdOf(type), true);
    } else {
      plot.hint->Object().SetActive(true);
      plot.hint->InitItem(type);
    }
  }
}

// A hidden sign checks its price when it is shown.
void CityMapComponent::UpdateHintPrices() {
  for (const auto& [type, plot] : plots) {
    if (plot.hint->Object().ActiveSelf()) plot.hint->UpdateStatus();
  }
}

void CityMapComponent::ShowNextBlock() {
  if (!Blocks::IsNextOnOffer()) return;
  // value() cannot throw here, because IsNextOnOffer is false when Next is empty.
  const BuildingType next = Blocks::Next().value();
  const Plot& plot = plots.at(next);
  plot.block->Object().SetActive(true);
  plot.building->SetActive(false);
  // The next attraction lies beyond the first block, so its tip was bound in FindPlot.
  plot.tip->Object().SetActive(true);
  plot.tip->InitItem(IdOf(next), false);
  plot.block->SetTint(Blocks::Unbought());
}

void CityMapComponent::ResetBuildingShow() {
  InstanceManager::VendingMachineManager().Clear();
  // Deactivating the rings also ends their cycles without pay.
  HideProgress();
  ShowOwnedPlots();
  for (const auto& [type, plot] : plots) {
    // UpdateBuildTipShow can show a tip but does not hide one, so they are cleared first and only
    // running countdowns come back.
    if (plot.tip) plot.tip->Object().SetActive(false);
  }
  UpdateBuildTipShow();
}

void CityMapComponent::OnBuildingUnlocked(BuildingType type) {
  // The restaurant gets no unlock effect, and its building is not switched on from here.
  if (type == BuildingType::Restaurant) return;
  const Vec2 place = InstanceManager::BuildingManager().UnlockBuildingEffectPots().at(Blocks::IndexOf(type));
  // The routine runs on while signs and the next block are updated at once; the building itself
  // appears only after kBuildSeconds.
  StartRoutine(ShowBuild(type, PoolManager::Instance().Spawn(PoolType::UnlockNewBuilding, place, *Object().Parent())));
  UpdateBuildTipShow();
  ShowNextBlock();
}

Routine CityMapComponent::ShowBuild(BuildingType type, Ref<Node> unlockEffectGo) {
  co_await Seconds(kBuildSeconds);
  plots.at(type).building->SetActive(IsBuilt(type));  // The city may have been reset meanwhile.
  // The effect goes back to the pool even if a reset has left the building locked.
  PoolManager::Instance().Recycle(PoolType::UnlockNewBuilding, *unlockEffectGo);
  MessageManager::Instance().SendMessage(MessageName::BuildingAnimationFinishAction);
}

void CityMapComponent::ShowEverything() {
  HideProgress();
  for (const auto& [type, plot] : plots) {
    plot.block->Object().SetActive(true);
    plot.building->SetActive(true);
    // Sent after the plot is visible; BuildingPotHelper redraws the matching building on this
    // message.
    MessageManager::Instance().SendMessage(MessageName::SetBuildingMaxLevel, type);
  }
}

void CityMapComponent::OnBuildingClick(BuildingType type) {
  if (!IsBuilt(type)) return;
  // During the guide only the restaurant's window is held back.
  if (type == BuildingType::Restaurant && !InstanceManager::GuideManager().IsGuideComplete()) return;
  // The window is opened without a type, so the chosen building has to be set beforehand.
  InstanceManager::BuildingManager().ChangeBuilding(type);
  GameUIUtils::ShowWindow(WindowID::BuildingView);
}

}  // namespace seafront
