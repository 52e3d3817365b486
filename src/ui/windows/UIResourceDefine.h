/*
 * Lists the window ids that have a template and turns an id into its template's path. The two
 * parts are independent: TemplatePath does not look at the list, so it returns a path for an
 * unlisted id as well, and a caller that needs to know whether a template exists has to search
 * windowPrefabPath itself. Everything is static, so no object is needed, and the list is fixed at
 * compile time.
 */
#pragma once

#include <array>
#include <string>

#include "platform/base/EnumNames.h"
#include "ui/windows/WindowID.h"

namespace seafront {

/// Which windows have a template, and where it is.
class UIResourceDefine {
 public:
  using enum WindowID;

  // Ends in a slash because TemplatePath appends the name straight to it.
  static constexpr std::string_view UIPrefabPath = "Windows/";
  // The element type and the length are deduced from the entries, so a new window needs just its
  // id added here, with no count to keep in step. Invaild is absent, as it stands for no window.
  static constexpr std::array windowPrefabPath{Loading,
                                               SettingView,
                                               OfflineView,
                                               GameTestView,
                                               RewardView,
                                               ShopView,
                                               AdsLoadingView,
                                               ToastView,
                                               RouletteView,
                                               DailyCheckView,
                                               EggFrenzyView,
                                               EggFrenzyGameView,
                                               SubscriptionView,
                                               TransView,
                                               NetLoadingView,
                                               MainView,
                                               BuildingView,
                                               BuildingDevelopView,
                                               CityView,
                                               ChallengeView,
                                               ManagerView,
                                               WatchVideoView,
                                               ToyDetailView,
                                               TollStationView,
                                               VIPPublicizeView,
                                               ResetRoomView,
                                               HotelView,
                                               ToyRewardView,
                                               GeneralManagerView,
                                               NoAdsView,
                                               SpecialPromotionView,
                                               MainMapView,
                                               MainIncomeInfoView,
                                               GuideView,
                                               UnlockCityAnimaView,
                                               WarningView,
                                               CommonTipView,
                                               ToyNewView,
                                               NewPackageSuccess,
                                               NewToyChoiceView,
                                               NewToyChoiceResultView,
                                               LanguageSelectView,
                                               GifBagBuyView,
                                               ContactUsView,
                                               ResetCityView,
                                               TaskItemView,
                                               RestSucessHinkView,
                                               CompensationView,
                                               HelpView,
                                               TwoBtnTipView,
                                               CashShortageView};

  static std::string TemplatePath(WindowID id) {
    // Loading is the one id whose template is not named after it: it gives Windows/LoadingView,
    // where ShopView gives Windows/ShopView. For the rest the enumerator's name is used as it is
    // spelled, so renaming one such as RestSucessHinkView also changes the path. No extension is
    // added.
    return std::string(UIPrefabPath).append(id == Loading ? "LoadingView" : NameOf(id));
  }
};

}  // namespace seafront
