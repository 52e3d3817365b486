/*
 * Names the text keys as constants, so that code which shows a text, such as `LanguageSelectView`
 * through `SetUILocalize`, need not spell out the path. The compiler checks only the constant's
 * name: a mistyped or altered string still builds and simply no longer matches the table. A key
 * must therefore change here and in the table together. Nor does a key tell whether its text holds
 * "{0}"; the caller has to know which arguments to pass.
 */
#pragma once

namespace seafront {

/// The keys of the texts that windows show from code. They match letter for letter: mind "Window/" and "Windows/".
class UILocalizeKey {
 public:
  // The only key under "Component/" rather than a window folder.
  static constexpr const char* INCOME_INFO = "Assets/Resources/Component/CommonView/CommonCurrency_0";

  // The numbers run by kind of text, not by offer: 0 to 2 are titles, 3 to 5 descriptions, 6 and 7
  // `ATTR`. `VIDEO_SPEED` thus owns 0, 3 and 6, and `VIDEO_PLANE` owns 2 and 5 with no `ATTR`.
  static constexpr const char* VIDEO_SPEED_TITLE = "Assets/Resources/Window/WatchVideoView_0";
  static constexpr const char* VIDEO_CRIUSE_TITLE = "Assets/Resources/Window/WatchVideoView_1";
  static constexpr const char* VIDEO_PLANE_TITLE = "Assets/Resources/Window/WatchVideoView_2";
  static constexpr const char* VIDEO_SPEED_DESC = "Assets/Resources/Window/WatchVideoView_3";
  static constexpr const char* VIDEO_CRIUSE_DESC = "Assets/Resources/Window/WatchVideoView_4";
  static constexpr const char* VIDEO_PLANE_Desc = "Assets/Resources/Window/WatchVideoView_5";
  static constexpr const char* VIDEO_SPEED_ATTR = "Assets/Resources/Window/WatchVideoView_6";
  static constexpr const char* VIDEO_CRIUSE_ATTR = "Assets/Resources/Window/WatchVideoView_7";
  // Here the order changes: title, description and `ATTR` of one offer follow each other as 8, 9
  // and 10.
  static constexpr const char* VIDEO_PASSQUOCKLY_TITLE = "Assets/Resources/Window/WatchVideoView_8";
  static constexpr const char* VIDEO_PASSQUOCKLY_DESC = "Assets/Resources/Window/WatchVideoView_9";
  static constexpr const char* VIDEO_PASSQUOCKLY_ATTR = "Assets/Resources/Window/WatchVideoView_10";

  static constexpr const char* BUILDING_LEVLE = "Assets/Resources/Window/BuildingView_0";
  static constexpr const char* BUILDING_MAX = "Assets/Resources/Window/BuildingView_1";
  // `BUILDING_UPGRADE` and `BUILDING_UPGRADE2` are separate entries, 2 and 4, so their texts can
  // differ; a new wording for one leaves the other as it is.
  static constexpr const char* BUILDING_UPGRADE = "Assets/Resources/Window/BuildingView_2";
  static constexpr const char* BUILDING_BUILD = "Assets/Resources/Window/BuildingView_3";
  static constexpr const char* BUILDING_UPGRADE2 = "Assets/Resources/Window/BuildingView_4";
  // Shaped like the keys from `GetPrefabPath`, but with "Window/" where that method writes
  // "Windows/", so `SaveLocalization` does not produce this key. `BUILDING_BUY2` shares the view's
  // name but is another entry.
  static constexpr const char* BUILDING_BUY = "Assets/Resources/Window/ResetRoomView.prefab_180";
  static constexpr const char* BUILDING_BUY2 = "Assets/Resources/Window/ResetRoomView_0";

  // In this group the constant's name is also the end of its key. The spelling `Compaign` belongs
  // to the key, so changing it in the string alone would lose the text.
  static constexpr const char* VipCompaignDesc = "Assets/Resources/Window/VipCompaignDesc";
  static constexpr const char* VipCompaignProgress = "Assets/Resources/Window/VipCompaignProgress";
  static constexpr const char* VipCompaignTime = "Assets/Resources/Window/VipCompaignTime";
  static constexpr const char* VipCompaignNotAchieve = "Assets/Resources/Window/VipCompaignNotAchieve";

  // The six numbers follow the order of the lines, and the key itself says nothing of its text; a
  // constant put in between must not shift the others.
  static constexpr const char* OFFLINE_INERCASE = "Assets/Resources/Window/OfflineView_0";
  static constexpr const char* OFFLINE_GET = "Assets/Resources/Window/OfflineView_1";
  static constexpr const char* OFFLINE_TOKENS = "Assets/Resources/Window/OfflineView_2";
  static constexpr const char* OFFLINE_TIME = "Assets/Resources/Window/OfflineView_3";
  static constexpr const char* OFFLINE_KEEP_TIME = "Assets/Resources/Window/OfflineView_4";
  static constexpr const char* OFFLINE_KEEP_MAX = "Assets/Resources/Window/OfflineView_5";

  // The `MANAGER_` keys belong to `GeneralManagerView`; those of `ManagerView` are the constants
  // `ManagerView_0` to `ManagerView_2` further down.
  static constexpr const char* MANAGER_INCOME = "Assets/Resources/Window/GeneralManagerView_0";
  static constexpr const char* MANAGER_PRICE = "Assets/Resources/Window/GeneralManagerView_1";
  static constexpr const char* PROMOTION_INCOME = "Assets/Resources/Window/SpecialPromotionView_0";
  static constexpr const char* PROMOTION_GIVE = "Assets/Resources/Window/SpecialPromotionView_1";
  static constexpr const char* PROMOTION_PRICE = "Assets/Resources/Window/SpecialPromotionView_2";

  // These five keys have no path. Four repeat the constant's name, but this one reads
  // "NetError_Tips". Mind the endings too: some have "_Tip" and others "_Tips".
  static constexpr const char* NETWORK_ERROR = "NetError_Tips";
  static constexpr const char* RetryLater_Tip = "RetryLater_Tip";
  static constexpr const char* SaveFailed_DiskFull_Tips = "SaveFailed_DiskFull_Tips";
  static constexpr const char* SaveFailed_Tips = "SaveFailed_Tips";
  static constexpr const char* CopySuccess_Tip = "CopySuccess_Tip";

  // This key ends with the view's name and has no number or suffix.
  static constexpr const char* TollStation_Charge_Desc = "Assets/Resources/Window/TollStationView";
  // The key says `Booth_2`, so a search of the table for "TollStation" does not find it.
  static constexpr const char* TollStation_Hire = "Assets/Resources/Window/Booth_2";
  static constexpr const char* HotelView_Sofa = "Assets/Resources/Window/HotelView_Sofa";
  static constexpr const char* HotelView_Guard = "Assets/Resources/Window/HotelView_Guard";
  static constexpr const char* NoAdsView_Button = "Assets/Resources/Window/NoAdsView_Button";
  static constexpr const char* AddTokens = "Assets/Resources/Window/AddTokens";
  // The constant tells the use, the key only the number: `Expires` stands for entry 0.
  static constexpr const char* LegendaryPackView_Expires = "Assets/Resources/Window/LegendaryPackView_0";
  static constexpr const char* ManagerView_0 = "Assets/Resources/Window/ManagerView_0";
  static constexpr const char* ManagerView_1 = "Assets/Resources/Window/ManagerView_1";
  static constexpr const char* ManagerView_2 = "Assets/Resources/Window/ManagerView_2";
  // The constants say `ShowView`, the keys `ShopView`; look for the latter in the table.
  static constexpr const char* ShowView_0 = "Assets/Resources/Window/ShopView_0";
  static constexpr const char* ShowView_1 = "Assets/Resources/Window/ShopView_1";
  // The numbers match the keys' own, and 1 to 3 have no constant here.
  static constexpr const char* CommonTip_0 = "Assets/Resources/Window/CommonTipView_0";
  static constexpr const char* CommonTip_4 = "Assets/Resources/Window/CommonTipView_4";
  static constexpr const char* CommonTip_5 = "Assets/Resources/Window/CommonTipView_5";

  static constexpr const char* ToyCellItemView_0 = "Assets/Resources/Window/ToyCellItemView_0";
  // The numbers differ by one: `ToyNewView_0` is `ToyUnlockDesc_1`, and `ToyNewView_1` is
  // `ToyUnlockDesc_2`.
  static constexpr const char* ToyNewView_0 = "Assets/Resources/Window/ToyUnlockDesc_1";
  static constexpr const char* ToyNewView_1 = "Assets/Resources/Window/ToyUnlockDesc_2";
  static constexpr const char* ToyNewTopView_0 = "Assets/Resources/Window/ToyNewTopView_0";
  // For the titles the numbers agree, 1 to 4, though the key drops `ToyNewView`.
  static constexpr const char* ToyNewView_Title_1 = "Assets/Resources/Window/ToyTitle_1";
  static constexpr const char* ToyNewView_Title_2 = "Assets/Resources/Window/ToyTitle_2";
  static constexpr const char* ToyNewView_Title_3 = "Assets/Resources/Window/ToyTitle_3";
  static constexpr const char* ToyNewView_Title_4 = "Assets/Resources/Window/ToyTitle_4";
  static constexpr const char* NewToyChoiceTotalCardsWords = "Assets/Resources/Window/TotalCards";
  // This key has one more level in its path, "ShopView/", before the view's name.
  static constexpr const char* Limit_Package_Words = "Assets/Resources/Window/ShopView/LimitPackageView";
  // Only the window's title is listed; `LanguageSelectView` builds the keys of its entries from
  // their index, so entry 3 uses "LanguageSelectView_3".
  static constexpr const char* LanguageSelectView_Title = "Assets/Resources/Window/LanguageSelectView_Title";

  // From here to the end the folder is "Windows/"; all the window keys above have "Window/". A
  // line copied from one group to the other needs its path checked.
  static constexpr const char* RouletteView_ClaimMultiplier = "Assets/Resources/Windows/RouletteView_BtnClaim";
  static constexpr const char* RouletteView_Hint1 = "Assets/Resources/Windows/RouletteView_Hint1";
  static constexpr const char* RouletteView_Hint2 = "Assets/Resources/Windows/RouletteView_Hint2";
  // The first of the pair has no number, and the second ends in 2.
  static constexpr const char* DailyCheckView_Label = "Assets/Resources/Windows/DailyCheckView_Label";
  static constexpr const char* DailyCheckView_Label2 = "Assets/Resources/Windows/DailyCheckView_Label2";
  static constexpr const char* DailyCheckView_Hint = "Assets/Resources/Windows/DailyCheckView_Hint";
  static constexpr const char* DailyCheckView_BtnGetIt = "Assets/Resources/Windows/DailyCheckView_BtnGetIt";
  static constexpr const char* DailyCheckView_BtnAllSet = "Assets/Resources/Windows/DailyCheckView_BtnAllSet";
  // The 2 is part of the key; there is no constant for a first hint of this view.
  static constexpr const char* EggFrenzyView_Hint2 = "Assets/Resources/Windows/EggFrenzyView_Hint2";
};

}  // namespace seafront
