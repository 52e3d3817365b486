/*
 * Lays out what a box brought on a fixed set of tiles and offers the buttons once the last tile
 * has popped in. InitItem sorts the toys and starts each tile with a longer delay than the one
 * before. ItemAnimationCallBack counts the tiles down and then lets the stock decide between the
 * single button and the pair of OK and next.
 */
#include "features/toys/boxes/NewToyChoiceEndComponent.h"

#include <algorithm>

#include "core/base/InstanceManager.h"
#include "features/toys/CardBoxManager.h"
#include "features/toys/draws/CardBoxOpener.h"
#include "platform/base/Format.h"
#include "platform/templates/Fields.h"
#include "ui/windows/GameUIUtils.h"

namespace seafront {

void NewToyChoiceEndComponent::Bind(Fields& fields) {
  fields.Required("_NewToyChoiceEndItemArray", tiles);
  fields.Required("_Grid", grid);
  fields.Required("_AnimationGo", animationGo);
  fields.Required("_ContentGo", contentGo);
  fields.Required("_EndGo", endGo);
  fields.Required("_OkGo", okGo);
  fields.Required("_NextGo", nextGo);
  fields.Required("_SingleGo", singleGo);
  fields.Required("_BoxIconUISprite", boxIconSprite);
  okPopIn.Bind(fields, "_OKBtnTweenScale", "_OKBtnTweenAlpha");
  nextPopIn.Bind(fields, "_NextBtnTweenScale", "_NextBtnTweenAlpha");
  singlePopIn.Bind(fields, "_SingleBtnTweenScale", "_SingleBtnTweenAlpha");
}

// The list is taken by value because it is sorted here, which leaves the caller's order alone.
void NewToyChoiceEndComponent::InitItem(std::vector<BaseToySaveModel> toys, ChestBoxType type) {
  chestBoxType = type;
  animationGo->SetActive(false);
  contentGo->SetActive(false);
  endGo->SetActive(true);
  boxIconSprite->SetSpriteName(Format("box{0}_1", static_cast<int>(type)));

  std::ranges::stable_sort(toys, BaseToySaveModelIComparer{.isAscending = false});
  // With 10 tiles, 4 toys leave 6 tiles hidden, while of 12 toys the first 10 in sorted order are
  // shown. The count has to be set before the tiles start, since their callbacks lower it.
  tilesToCome = std::min(toys.size(), tiles.size());
  for (size_t i = 0; i < tiles.size(); ++i) tiles[i]->Object().SetActive(i < tilesToCome);
  grid->Reposition();
  for (size_t i = 0; i < tilesToCome; ++i) {
    tiles[i]->InitItem(
        toys[i], [this] { ItemAnimationCallBack(); }, static_cast<float>(i) * PopIn::kStagger);
  }

  okGo->SetActive(false);
  singleGo->OnClick(CloseBtnOnClick);
  okGo->OnClick(CloseBtnOnClick);
  nextGo->OnClick([this] { NextBtnOnClick(); });
}

void NewToyChoiceEndComponent::ItemAnimationCallBack() {
  // Each tile in use reports once: with 4 tiles the first three calls return here and the fourth
  // brings up the buttons.
  if (--tilesToCome > 0) return;
  const bool hasNext = InstanceManager::CardBoxManager().GetEnableUseCountByType(static_cast<int>(chestBoxType)) > 0;
  singleGo->SetActive(!hasNext);
  okGo->SetActive(hasNext);
  nextGo->SetActive(hasNext);
  if (hasNext) {
    okPopIn.Play();
    nextPopIn.Play(PopIn::kStagger);
  } else {
    singlePopIn.Play();
  }
}

void NewToyChoiceEndComponent::CloseBtnOnClick() { GameUIUtils::CloseWindow(WindowID::NewToyChoiceResultView); }

void NewToyChoiceEndComponent::NextBtnOnClick() {
  CloseBtnOnClick();
  // Passes on the type that InitItem stored, so the opener knows which kind of box was just
  // finished.
  CardBoxOpener::OpenNextInStock(chestBoxType);
}

}  // namespace seafront
