/*
 * Pictures the toy album, single toys, box offers and the two animated draws. The scenes share
 * StartWithSomeToys, which gives a fixed set of toys and gold so that owned and missing toys both
 * appear. The draws use SnapSequence to cut an animation into numbered frames, so their lists of
 * waits must be kept in step with the animations' timing.
 */
#include "core/base/InstanceManager.h"
#include "core/wallet/GameDataManager.h"
#include "features/toys/CardBoxManager.h"
#include "features/toys/ToyManager.h"
#include "features/toys/ToyWindowContexts.h"
#include "features/toys/draws/CardBoxOpener.h"
#include "gallery/Gallery.h"
#include "platform/base/EnumNames.h"
#include "support/CityState.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {
namespace {

// The pointer is dereferenced unchecked, so the id must have a record, even if the toy was never
// given.
BaseToySaveModel& ToyRecord(int id) {
  return *InstanceManager::ToyManager().GetBaseToySaveModelById(std::to_string(id));
}

void StartWithSomeToys(Studio& game) {
  StartInCity(game);
  GameDataManager::Instance().GoodsChange(ItemType::GoldBrick, 250, true);
  for (const auto& [id, copies] : {std::pair{1, 16}, {2, 4}, {3, 1}, {46, 13}, {48, 8}, {51, 3}}) {
    GiveToy(id, copies);
  }
}

/// Takes a numbered picture after each of the waits; all but the last catch the animation under way.
void SnapSequence(Studio& game, std::string_view name, std::initializer_list<Driver::Duration> waits) {
  // Waits run from the previous picture, not from the start: 250ms, 150ms and 650ms give frames
  // after 250, 400 and 1050ms of waiting. Changing one shifts all the later frames.
  for (size_t frame = 1; const Driver::Duration wait : waits) {
    game.Wait(wait);
    const std::string detail = fmt::format("{}-{:02}", name, frame);
    // The counter is compared before it goes up. With two waits, frame 1 is below 2 and is taken
    // in motion, while frame 2 is not and gets the ordinary Snap.
    if (frame++ < waits.size()) {
      game.SnapInMotion(detail);
    } else {
      game.Snap(detail);
    }
  }
}

void ShowToyAlbum(Studio& game) {
  StartWithSomeToys(game);
  GameUIUtils::ShowWindow(WindowID::ToyNewView);
  game.SnapAfter(1s, "top");
  game.Tap("ToyNewView/Help");
  game.Snap("levels");
  game.Tap("ToyNewView/Outside");
  // Toy 18 is not in the set given by StartWithSomeToys, hence its place among the missing ones.
  game.Tap("ToyNewView/Missing/18");
  game.SnapAfter(500ms, "locked");
  game.Tap("CapsuleTab");
  game.SnapAfter(500ms, "machines");
}

void ShowToyDetail(Studio& game) {
  StartWithSomeToys(game);
  // Toy 55 was not given and toy 2 has four copies, so the window is seen in both conditions.
  for (const int id : {55, 2}) {
    GameUIUtils::ShowWindow(WindowID::ToyDetailView, ToyWindowContextData(&ToyRecord(id)));
    game.Wait(600ms);
    game.Snap(std::to_string(id));
    game.Tap("ToyDetailView/Close");
    game.Wait(300ms);
  }
}

void ShowBoxOffers(Studio& game) {
  StartWithSomeToys(game);
  InstanceManager::CardBoxManager().ObtainUseCountByType(3, 2);
  for (const auto type :
       {NewToyChoiceType::Common, NewToyChoiceType::Rare, NewToyChoiceType::Epic, NewToyChoiceType::Legend}) {
    GameUIUtils::ShowWindow(WindowID::NewToyChoiceView, NewToyChoiceContext(type));
    game.SnapAfter(600ms, NameOf(type));
    game.Tap("NewToyChoiceView/Close");
    game.Wait(300ms);
  }
}

void ShowBoxOpening(Studio& game) {
  StartWithSomeToys(game);
  // The use is granted before Open, so that there is a box to open.
  InstanceManager::CardBoxManager().ObtainUseCountByType(4, 1);
  CardBoxOpener::Open(ChestBoxType::LegendType);
  SnapSequence(game, "drop", {250ms, 150ms, 650ms, 250ms, 150ms, 480ms, 120ms, 150ms, 500ms, 2s});
  // Skip is tapped only after the last drop frame; the end sequence then counts from 1 again under
  // its own name.
  game.Tap("Reveal/Skip");
  SnapSequence(game, "end", {500ms, 2s});
}

void ShowCapsuleDraw(Studio& game) {
  StartWithSomeToys(game);
  GameUIUtils::ShowWindow(WindowID::ToyNewView);
  game.Wait(500ms);
  game.Tap("CapsuleTab");
  game.Tap("FreeMachine/Draw");
  SnapSequence(game, "draw", {1200ms, 2150ms, 400ms, 200ms, 800ms, 3s});
}

}  // namespace

const Shots kToyShots{{"toy-album", ShowToyAlbum},
                      {"toy-detail", ShowToyDetail},
                      {"toy-box-offer", ShowBoxOffers},
                      {"toy-box", ShowBoxOpening},
                      {"toy-capsule", ShowCapsuleDraw}};

}  // namespace seafront
