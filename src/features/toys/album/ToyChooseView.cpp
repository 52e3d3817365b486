/*
 * Switches the album between its two pages and keeps the badges on the tabs up to date. A click on
 * a tab or the OpenToyChoicePageAction message, which the detail window sends, leads to ShowPage,
 * which sets both pages and both tab sprites together so that exactly one page is open.
 */
#include "features/toys/album/ToyChooseView.h"

#include "core/base/InstanceManager.h"
#include "features/toys/ToyManager.h"
#include "features/toys/draws/ToyFreeRewardManager.h"
#include "platform/templates/Fields.h"

namespace seafront {
namespace {

constexpr const char* kOpenTabSprite = "No_Choose_Bg";
constexpr const char* kOtherTabSprite = "Choose_Bg";

}  // namespace

void ToyChooseView::Bind(Fields& fields) {
  fields.Required("_LeftChooseGo", leftChooseGo);
  fields.Required("_RightChooseGo", rightChooseGo);
  fields.Required("_LeftChooseContent", leftChooseContent);
  fields.Required("_RightChooseContent", rightChooseContent);
  fields.Required("_FreeGo", freeGo);
  fields.Required("_NewGo", newGo);
  fields.Required("_LeftChooseUISprite", leftChooseSprite);
  fields.Required("_RightChooseUISprite", rightChooseSprite);
}

void ToyChooseView::OnComponentInit() {
  leftChooseGo->OnClick([this] { OnClickLeft(); });
  rightChooseGo->OnClick([this] { OnClickRight(); });
  OnClickLeft();
  UpdateFreeState();
  // The badges are polled, because the only message this view listens to is the one that opens the
  // right page.
  Repeat(1, 1, [this] { UpdateFreeState(); });
}

void ToyChooseView::ShowPage(bool left) {
  leftChooseContent->SetActive(left);
  rightChooseContent->SetActive(!left);
  leftChooseSprite->SetSpriteName(left ? kOpenTabSprite : kOtherTabSprite);
  rightChooseSprite->SetSpriteName(left ? kOtherTabSprite : kOpenTabSprite);
}

void ToyChooseView::UpdateFreeState() {
  freeGo->SetActive(InstanceManager::ToyFreeRewardManager().IsEnableChoicFreeProp());
  // Without an id this asks whether any toy at all is marked as new.
  newGo->SetActive(InstanceManager::ToyManager().IsShowToyRedNode());
}

}  // namespace seafront
