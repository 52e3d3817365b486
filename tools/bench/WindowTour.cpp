/*
 * Lists the windows that can be opened over the main screen and opens one on request. Stops()
 * filters the table of window ids; Open() prepares the city where a window reads its subject from
 * there, then shows the window with the answer of ContextFor(). Some contexts are drawn from the
 * game's managers, so the game should be running by then.
 */
#include "bench/WindowTour.h"

#include "city/buildings/BuildingManager.h"
#include "core/base/InstanceManager.h"
#include "features/toys/ToyManager.h"
#include "features/toys/ToyWindowContexts.h"
#include "features/toys/draws/CardBoxOpener.h"
#include "features/toys/draws/NewToyRewardManager.h"
#include "features/toys/draws/ToyRewardManager.h"
#include "platform/resources/Resources.h"
#include "services/offers/WatchVideoType.h"
#include "services/shop/rewards/NewPackageSuccessComtextData.h"
#include "ui/dialogs/Toast.h"
#include "ui/windows/GameUIUtils.h"
#include "ui/windows/ManagerWindowContextData.h"
#include "ui/windows/UIResourceDefine.h"

namespace seafront {
namespace {

WindowContext PackRewards() {
  auto rewards = std::make_shared<NewPackageSuccessComtextData>(NewPackageSuccessTpye::CardNormalPackage);
  for (const int box : {1, 2, 3}) rewards->AddRewardItems(RewordType::Box, 2, box);
  return rewards;
}

// The same kBox picks the row to draw from and goes into the result, so that the toy and the box
// shown with it agree.
WindowContext OpenedBox() {
  constexpr auto kBox = ChestBoxType::LegendType;
  const ToyDraw draw = InstanceManager::NewToyRewardManager().ChoicToyData(CardBoxOpener::Row(kBox));
  return std::make_shared<NewToyChoiceResultComtextData>(ToyManager::CloneBaseToyModel(draw), kBox);
}

// A window without a case gets a null context. One that begins to read a context needs a case
// here, with the type that it reads.
WindowContext ContextFor(WindowID id) {
  using enum WindowID;
  switch (id) {
    case BuildingDevelopView: return ContextWith(BuildingType::Restaurant);
    case CommonTipView:
    case TwoBtnTipView: return ContextWith(std::string("Common_Free"), 0);
    case ManagerView: return std::make_shared<ManagerWindowContextData>(ManagerPanelType::Market);
    case NewPackageSuccess: return PackRewards();
    case NewToyChoiceResultView: return OpenedBox();
    case NewToyChoiceView: return std::make_shared<NewToyChoiceContext>(NewToyChoiceType::Legend);
    case ToastView: return std::make_shared<ToastWindowDataModel>(ToastConst::Get().NETWORK_ERROR);
    case ToyDetailView:
      return std::make_shared<ToyWindowContextData>(InstanceManager::ToyManager().GetBaseToySaveModelById("2"));
    case ToyRewardView:
      return std::make_shared<ToyRewardBaseContextData>(InstanceManager::ToyRewardManager().FireFreeToyRewardAction(),
                                                        ToyLotteryType::Free);
    case WatchVideoView: return ContextWith(WatchVideoType::SpeedUp);
    default: return nullptr;
  }
}

}  // namespace

std::vector<WindowID> WindowTour::Stops() {
  // The ids come from the game's own table, so a window added there joins the tour without a
  // change here.
  std::vector<WindowID> stops(UIResourceDefine::windowPrefabPath.begin(), UIResourceDefine::windowPrefabPath.end());
  std::erase_if(stops, [](WindowID id) {
    using enum WindowID;
    // These four are left out by name, whether or not they have a template.
    if (id == Loading || id == MainMapView || id == MainView || id == GuideView) return true;
    // Only whether the template can be read counts; its text is dropped. This asks the current
    // host, so one must exist before Stops() is called.
    return !Runtime::GetHost().resources->Read(UIResourceDefine::TemplatePath(id) + ".xml");
  });
  return stops;
}

void WindowTour::Open(WindowID id) {
  // This window has no case in ContextFor(): its building is chosen through the manager, which
  // must happen before the window opens.
  if (id == WindowID::BuildingView) InstanceManager::BuildingManager().ChangeBuilding(BuildingType::Restaurant);
  GameUIUtils::ShowWindow(id, ContextFor(id));
}

}  // namespace seafront
