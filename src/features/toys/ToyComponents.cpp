/*
 * Registers the component classes of the toy windows with ComponentTypes, so that the code that
 * sets up the registry needs to know one function and none of the window headers. The calls follow
 * the folders: first the card boxes, then the album, then the capsule machines. The class names
 * are template arguments, so each class needs its header included above as well as its place in
 * one of the lists.
 */
#include "features/toys/ToyComponents.h"

#include "features/toys/album/ToyChooseView.h"
#include "features/toys/album/ToyDetailView.h"
#include "features/toys/album/ToyLevelInfoItem.h"
#include "features/toys/album/ToyLevelInfoView.h"
#include "features/toys/album/ToyNewCellItem.h"
#include "features/toys/album/ToyNewTopView.h"
#include "features/toys/album/ToyNewView.h"
#include "features/toys/boxes/ChestBoxItemComponent.h"
#include "features/toys/boxes/NewToyChoiceCommonComponent.h"
#include "features/toys/boxes/NewToyChoiceDropView.h"
#include "features/toys/boxes/NewToyChoiceEndComponent.h"
#include "features/toys/boxes/NewToyChoiceEndItemComponent.h"
#include "features/toys/boxes/NewToyChoiceResultCellView.h"
#include "features/toys/boxes/NewToyChoiceResultView.h"
#include "features/toys/boxes/NewToyChoiceView.h"
#include "features/toys/capsules/ToyPageLotterView.h"
#include "features/toys/capsules/ToyRewardAniListenerComponent.h"
#include "features/toys/capsules/ToyRewardContentComponent.h"
#include "features/toys/capsules/ToyRewardView.h"
#include "platform/templates/ComponentTypes.h"

namespace seafront {

void RegisterToyComponents(ComponentTypes& types) {
  // The box windows, together with the smaller pieces they are built from.
  types.Add<ChestBoxItemComponent, NewToyChoiceCommonComponent, NewToyChoiceDropView, NewToyChoiceEndComponent,
            NewToyChoiceEndItemComponent, NewToyChoiceResultCellView, NewToyChoiceResultView, NewToyChoiceView>();
  types.Add<ToyChooseView, ToyDetailView, ToyLevelInfoItem, ToyLevelInfoView, ToyNewCellItem, ToyNewTopView,
            ToyNewView>();
  types.Add<ToyPageLotterView, ToyRewardAniListenerComponent, ToyRewardContentComponent, ToyRewardView>();
}

}  // namespace seafront
