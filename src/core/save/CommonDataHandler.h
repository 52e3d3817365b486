#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/base/BuildingType.h"
#include "core/base/Singleton.h"
#include "core/numbers/BigNumber.h"
#include "core/save/LocalDataManager.h"

namespace seafront {

inline namespace Guide {
enum class TriggleGuide;
}
inline namespace TollStation {
struct TollStationPointModel;
}

/// The saved state, one property for each key. A getter returns a copy: a change counts once it is handed to the
/// setter.
class CommonDataHandler : public Singleton<CommonDataHandler> {
 public:
  template <class T>
  using Dictionary = tsl::ordered_map<std::string, T>;

  template <class T>
  T Get(Datakey key, T fallback = {}) {
    return localDataManager.GetDataCommon(key, std::move(fallback));
  }

  template <class T>
  void Save(Datakey key, const T& value, bool force = false) {
    localDataManager.SaveDataCommon(key, value, force);
  }

  std::string InstallVersion();
  void SetInstallVersion(const std::string& value) { Save(Datakey::InstallVersion, value); }
  std::string UserAndroidId() { return Get<std::string>(Datakey::UserAndroidId); }
  void SetUserAndroidId(const std::string& value) { Save(Datakey::UserAndroidId, value); }
  std::string GoogleAdvertiseId() { return Get<std::string>(Datakey::GoogleAdvertiseId); }
  void SetGoogleAdvertiseId(const std::string& value) { Save(Datakey::GoogleAdvertiseId, value); }
  std::string UserId() { return Get<std::string>(Datakey::UserId); }
  void SetUserId(const std::string& value) { Save(Datakey::UserId, value); }
  std::string UserName() { return Get<std::string>(Datakey::UserName); }
  void SetUserName(const std::string& value) { Save(Datakey::UserName, value); }
  std::string UserAvatar() { return Get<std::string>(Datakey::UserAvatar); }
  void SetUserAvatar(const std::string& value) { Save(Datakey::UserAvatar, value); }
  std::string UserEmailString() { return Get<std::string>(Datakey::UserEmailString); }
  void SetUserEmailString(const std::string& value) { Save(Datakey::UserEmailString, value); }
  std::string ContactUsEmail() { return Get<std::string>(Datakey::ContactUsEmail); }
  void SetContactUsEmail(const std::string& value) { Save(Datakey::ContactUsEmail, value); }
  std::string UserAccessToken() { return Get<std::string>(Datakey::UserAccessToken); }
  void SetUserAccessToken(const std::string& value) { Save(Datakey::UserAccessToken, value); }
  std::int64_t FacebookExpiration() { return Get<std::int64_t>(Datakey::FacebookExpiration); }
  void SetFacebookExpiration(std::int64_t value) { Save(Datakey::FacebookExpiration, value); }
  std::string SessinToken() { return Get<std::string>(Datakey::SessinToken); }
  void SetSessinToken(const std::string& value) { Save(Datakey::SessinToken, value); }
  bool FirstPaymentOrWatchVideoOneAction() { return Get<bool>(Datakey::FirstPaymentOrWatchVideoOneAction); }
  void SetFirstPaymentOrWatchVideoOneAction(bool value) { Save(Datakey::FirstPaymentOrWatchVideoOneAction, value); }
  BigNumber Cash() { return Get<BigNumber>(Datakey::Cash); }
  void SetCash(const BigNumber& value) { Save(Datakey::Cash, value); }
  std::int64_t GoldBrick() { return Get<std::int64_t>(Datakey::GoldBrick); }
  void SetGoldBrick(std::int64_t value) { Save(Datakey::GoldBrick, value); }
  bool GameMusicState() { return Get(Datakey::GameMusicState, true); }
  void SetGameMusicState(bool value) { Save(Datakey::GameMusicState, value); }
  bool GameSourceState() { return Get(Datakey::GameSourceState, true); }
  void SetGameSourceState(bool value) { Save(Datakey::GameSourceState, value); }
  int PlayVideoCount() { return Get<int>(Datakey::PlayVideoCount); }
  void SetPlayVideoCount(int value) { Save(Datakey::PlayVideoCount, value); }
  bool HaveDistribute() { return Get<bool>(Datakey::HaveDistribute); }
  void SetHaveDistribute(bool value) { Save(Datakey::HaveDistribute, value); }
  bool IsUpgradeUser() { return Get<bool>(Datakey::IsUpgradeUser); }
  void SetIsUpgradeUser(bool value) { Save(Datakey::IsUpgradeUser, value); }
  int OpenAppCount() { return Get<int>(Datakey::OpenAppCount); }
  void SetOpenAppCount(int value) { Save(Datakey::OpenAppCount, value); }
  bool IsInitLanguage() { return Get<bool>(Datakey::IsInitLanguage); }
  void SetIsInitLanguage(bool value) { Save(Datakey::IsInitLanguage, value); }
  std::vector<TollStationPointModel> TollStationCols();
  void SetTollStationCols(const std::vector<TollStationPointModel>& value);
  int CurrentCityId() { return Get(Datakey::CurrentCityId, 1); }
  void SetCurrentCityId(int value) { Save(Datakey::CurrentCityId, value); }
  std::vector<int> UnlockedCityIdList() { return Get<std::vector<int>>(Datakey::UnlockedCityIdList); }
  void SetUnlockedCityIdList(const std::vector<int>& value) { Save(Datakey::UnlockedCityIdList, value); }
  std::string UnlockedBuildingData() { return Get<std::string>(Datakey::UnlockedBuildingData); }
  void SetUnlockedBuildingData(const std::string& value) { Save(Datakey::UnlockedBuildingData, value); }
  std::string BuildingChangePotData() { return Get<std::string>(Datakey::BuildingChangePotData); }
  void SetBuildingChangePotData(const std::string& value) { Save(Datakey::BuildingChangePotData, value); }
  std::string HotelData() { return Get<std::string>(Datakey::HotelData); }
  void SetHotelData(const std::string& value) { Save(Datakey::HotelData, value); }
  std::string MarketingData() { return Get<std::string>(Datakey::MarketingData); }
  void SetMarketingData(const std::string& value) { Save(Datakey::MarketingData, value); }
  std::string VIPPublicizeData() { return Get<std::string>(Datakey::VIPPublicizeData); }
  void SetVIPPublicizeData(const std::string& value) { Save(Datakey::VIPPublicizeData, value); }
  std::string ToySaveData() { return Get<std::string>(Datakey::ToySaveData); }
  void SetToySaveData(const std::string& value) { Save(Datakey::ToySaveData, value); }
  std::string TasksData() { return Get<std::string>(Datakey::TasksData); }
  void SetTasksData(const std::string& value) { Save(Datakey::TasksData, value); }
  bool HaveBuyCardLimitPackage() { return Get<bool>(Datakey::HaveBuyCardLimitPackage); }
  void SetHaveBuyCardLimitPackage(bool value) { Save(Datakey::HaveBuyCardLimitPackage, value); }
  std::string EnterBuildingData() { return Get<std::string>(Datakey::EnterBuildingData); }
  void SetEnterBuildingData(const std::string& value) { Save(Datakey::EnterBuildingData, value); }
  int CollectFoodStallsNum() { return Get<int>(Datakey::CollectFoodStallsNum); }
  void SetCollectFoodStallsNum(int value) { Save(Datakey::CollectFoodStallsNum, value); }
  bool IsSendOriginGold() { return Get<bool>(Datakey::IsSendOriginGold); }
  void SetIsSendOriginGold(bool value) { Save(Datakey::IsSendOriginGold, value); }
  int CurrentCompleteTriggleGuideIndex() { return Get<int>(Datakey::CurrentCompleteTriggleGuideIndex); }
  void SetCurrentCompleteTriggleGuideIndex(int value) { Save(Datakey::CurrentCompleteTriggleGuideIndex, value); }
  std::vector<TriggleGuide> TriggleGuideData() { return Get<std::vector<TriggleGuide>>(Datakey::TriggleGuideData); }
  void SetTriggleGuideData(const std::vector<TriggleGuide>& value) { Save(Datakey::TriggleGuideData, value); }
  std::vector<BuildingType> HaveShowBuildEffectList() {
    return Get<std::vector<BuildingType>>(Datakey::HaveShowBuildEffectList);
  }
  void SetHaveShowBuildEffectList(const std::vector<BuildingType>& value) {
    Save(Datakey::HaveShowBuildEffectList, value);
  }
  std::vector<int> NewGetToyIdList() { return Get<std::vector<int>>(Datakey::NewGetToyIdList); }
  void SetNewGetToyIdList(const std::vector<int>& value) { Save(Datakey::NewGetToyIdList, value); }
  std::vector<int> NewExpireGetToyIdList() { return Get<std::vector<int>>(Datakey::NewExpireGetToyIdList); }
  void SetNewExpireGetToyIdList(const std::vector<int>& value) { Save(Datakey::NewExpireGetToyIdList, value); }
  int ToyFreeTimeData() { return Get<int>(Datakey::ToyFreeTimeData); }
  void SetToyFreeTimeData(int value) { Save(Datakey::ToyFreeTimeData, value); }
  std::string GuideStartVersion() { return Get<std::string>(Datakey::GuideStartVersion); }
  void SetGuideStartVersion(const std::string& value) { Save(Datakey::GuideStartVersion, value); }
  bool HaveBuyOncePackage() { return Get<bool>(Datakey::HaveBuyOncePackage); }
  void SetHaveBuyOncePackage(bool value) { Save(Datakey::HaveBuyOncePackage, value); }
  bool HaveBuyCompositePackage() { return Get<bool>(Datakey::HaveBuyCompositePackage); }
  void SetHaveBuyCompositePackage(bool value) { Save(Datakey::HaveBuyCompositePackage, value); }
  std::vector<int> CashBoxIdList() { return Get<std::vector<int>>(Datakey::CashBoxIdList); }
  void SetCashBoxIdList(const std::vector<int>& value) { Save(Datakey::CashBoxIdList, value); }
  std::int64_t UsingTime() { return Get<std::int64_t>(Datakey::UsingTime); }
  void SetUsingTime(std::int64_t value) { Save(Datakey::UsingTime, value); }
  int FreeToyTimes() { return Get<int>(Datakey::FreeToyTimes); }
  void SetFreeToyTimes(int value) { Save(Datakey::FreeToyTimes, value); }
  bool HasBeenEvaluated() { return Get<bool>(Datakey::HasBeenEvaluated); }
  void SetHasBeenEvaluated(bool value) { Save(Datakey::HasBeenEvaluated, value); }
  std::vector<std::int64_t> CurrentOpenDateData() {
    return Get<std::vector<std::int64_t>>(Datakey::CurrentOpenDateData);
  }
  void SetCurrentOpenDateData(const std::vector<std::int64_t>& value) { Save(Datakey::CurrentOpenDateData, value); }
  int BillboardSaveData() { return Get(Datakey::BillboardSaveData, 1); }
  void SetBillboardSaveData(int value) { Save(Datakey::BillboardSaveData, value); }
  bool IsExchangeHotelLevelToBillboardLevel() { return Get<bool>(Datakey::IsExchangeHotelLevelToBillboardLevel); }
  void SetIsExchangeHotelLevelToBillboardLevel(bool value) {
    Save(Datakey::IsExchangeHotelLevelToBillboardLevel, value);
  }
  bool NewUserWatchVideoFirstUmengData() { return Get<bool>(Datakey::NewUserWatchVideoFirstUmengData); }
  void SetNewUserWatchVideoFirstUmengData(bool value) { Save(Datakey::NewUserWatchVideoFirstUmengData, value); }
  std::vector<int> HaveShowRateUpViewCityIdList() {
    return Get<std::vector<int>>(Datakey::HaveShowRateUpViewCityIdList);
  }
  void SetHaveShowRateUpViewCityIdList(const std::vector<int>& value) {
    Save(Datakey::HaveShowRateUpViewCityIdList, value);
  }
  std::int64_t LimitTimePackageData() { return Get<std::int64_t>(Datakey::LimitTimePackageData); }
  void SetLimitTimePackageData(std::int64_t value) { Save(Datakey::LimitTimePackageData, value); }
  Dictionary<int> CardBoxSaveModelDic() { return Get<Dictionary<int>>(Datakey::CardBoxSaveModelDic); }
  void SetCardBoxSaveModelDic(const Dictionary<int>& value) { Save(Datakey::CardBoxSaveModelDic, value); }
  std::vector<std::string> AdjustEventNameList() { return Get<std::vector<std::string>>(Datakey::AdjustEventNameList); }
  void SetAdjustEventNameList(const std::vector<std::string>& value) { Save(Datakey::AdjustEventNameList, value); }
  std::int64_t OpenRateUsViewTimetemp() { return Get<std::int64_t>(Datakey::OpenRateUsViewTimetemp); }
  void SetOpenRateUsViewTimetemp(std::int64_t value) { Save(Datakey::OpenRateUsViewTimetemp, value); }
  std::int64_t FirstLoginTime() { return Get<std::int64_t>(Datakey::FirstLoginTime); }
  void SetFirstLoginTime(std::int64_t value) { Save(Datakey::FirstLoginTime, value); }
  std::vector<int> LimitGiftPackList() { return Get(Datakey::LimitGiftPackTimesList, std::vector{0, 0, 0}); }
  void SetLimitGiftPackList(const std::vector<int>& value) { Save(Datakey::LimitGiftPackTimesList, value); }
  int ResetLevel() { return Get(Datakey::ResetLevel, 1); }
  void SetResetLevel(int value) { Save(Datakey::ResetLevel, value); }
  Dictionary<std::int64_t> UnlockNewBlockTimeDic() {
    return Get<Dictionary<std::int64_t>>(Datakey::UnlockNewBlockTimeDic);
  }
  void SetUnlockNewBlockTimeDic(const Dictionary<std::int64_t>& value) { Save(Datakey::UnlockNewBlockTimeDic, value); }
  bool HaveBuyCardNormalPackage() { return Get<bool>(Datakey::HaveBuyCardNormalPackage); }
  void SetHaveBuyCardNormalPackage(bool value) { Save(Datakey::HaveBuyCardNormalPackage, value); }
  bool HasGetCompensation() { return Get<bool>(Datakey::HasGetComReward); }
  void SetHasGetCompensation(bool value) { Save(Datakey::HasGetComReward, value); }
  bool IsProofreadCityId() { return Get<bool>(Datakey::IsProofreadCityId); }
  void SetIsProofreadCityId(bool value) { Save(Datakey::IsProofreadCityId, value); }
  int CloseRewardVideoCount() { return Get<int>(Datakey::CloseRewardVideoCount); }
  void SetCloseRewardVideoCount(int value) { Save(Datakey::CloseRewardVideoCount, value); }
  int ReceiveTaskRewardCount() { return Get<int>(Datakey::ReceiveTaskRewardCount); }
  void SetReceiveTaskRewardCount(int value) { Save(Datakey::ReceiveTaskRewardCount, value); }
  int CloseShopViewCount() { return Get<int>(Datakey::CloseShopViewCount); }
  void SetCloseShopViewCount(int value) { Save(Datakey::CloseShopViewCount, value); }
  std::int64_t LastInterstitialAdPlayTime() { return Get<std::int64_t>(Datakey::LastInterstitialAdPlayTime); }
  void SetLastInterstitialAdPlayTime(std::int64_t value) { Save(Datakey::LastInterstitialAdPlayTime, value); }
  double Tokens() { return Get<double>(Datakey::Tokens); }
  void SetTokens(double value) { Save(Datakey::Tokens, value); }
  std::int64_t SubscriptionDailyRewardTimestamp() {
    return Get<std::int64_t>(Datakey::SubscriptionDailyRewardTimestamp);
  }
  void SetSubscriptionDailyRewardTimestamp(std::int64_t value) {
    Save(Datakey::SubscriptionDailyRewardTimestamp, value);
  }

  // These reach the disk at once.
  std::int64_t OfflineStamp() { return Get<std::int64_t>(Datakey::OfflineStamp); }
  void SetOfflineStamp(std::int64_t value) { Save(Datakey::OfflineStamp, value, true); }
  int DailyRouletteCount() { return Get<int>(Datakey::DailyRouletteCount); }
  void SetDailyRouletteCount(int value) { Save(Datakey::DailyRouletteCount, value, true); }
  bool DailyRouletteBonus() { return Get<bool>(Datakey::DailyRouletteBonus); }
  void SetDailyRouletteBonus(bool value) { Save(Datakey::DailyRouletteBonus, value, true); }
  std::int64_t DailyRouletteTimestamp() { return Get<std::int64_t>(Datakey::DailyRouletteTimestamp); }
  void SetDailyRouletteTimestamp(std::int64_t value) { Save(Datakey::DailyRouletteTimestamp, value, true); }
  std::vector<bool> DailyCheckRecords() { return GetWeek<bool>(Datakey::DailyCheckRecords); }
  void SetDailyCheckRecords(const std::vector<bool>& value) { Save(Datakey::DailyCheckRecords, value, true); }
  std::vector<std::int64_t> DailyCheckTimestamps() { return GetWeek<std::int64_t>(Datakey::DailyCheckTimestamps); }
  void SetDailyCheckTimestamps(const std::vector<std::int64_t>& value) {
    Save(Datakey::DailyCheckTimestamps, value, true);
  }
  int EggFrenzyCount() { return Get<int>(Datakey::EggFrenzyCount); }
  void SetEggFrenzyCount(int value) { Save(Datakey::EggFrenzyCount, value, true); }
  std::int64_t EggFrenzyQuickStartTimestamp() { return Get<std::int64_t>(Datakey::EggFrenzyQuickStartTimestamp); }
  void SetEggFrenzyQuickStartTimestamp(std::int64_t value) { Save(Datakey::EggFrenzyQuickStartTimestamp, value, true); }
  std::int64_t EggFrenzyTimestamp() { return Get<std::int64_t>(Datakey::EggFrenzyTimestamp); }
  void SetEggFrenzyTimestamp(std::int64_t value) { Save(Datakey::EggFrenzyTimestamp, value, true); }
  int DailyVIPPublicizeCount() { return Get<int>(Datakey::DailyVIPPublicizeCount); }
  void SetDailyVIPPublicizeCount(int value) { Save(Datakey::DailyVIPPublicizeCount, value, true); }
  std::int64_t DailyVIPPublicizeTimestamp() { return Get<std::int64_t>(Datakey::DailyVIPPublicizeTimestamp); }
  void SetDailyVIPPublicizeTimestamp(std::int64_t value) { Save(Datakey::DailyVIPPublicizeTimestamp, value, true); }

  // The game neither reads nor writes these, but a save file may hold them.
  std::string UserIDFA() { return Get<std::string>(Datakey::UserIDFA); }
  void SetUserIDFA(const std::string& value) { Save(Datakey::UserIDFA, value); }
  std::string UserIDFV() { return Get<std::string>(Datakey::UserIDFV); }
  void SetUserIDFV(const std::string& value) { Save(Datakey::UserIDFV, value); }
  std::string UserLocation() { return Get<std::string>(Datakey::UserLocation); }
  void SetUserLocation(const std::string& value) { Save(Datakey::UserLocation, value); }
  std::string UnlockTownData() { return Get<std::string>(Datakey::UnlockTownData); }
  void SetUnlockTownData(const std::string& value) { Save(Datakey::UnlockTownData, value); }
  bool FirstPaymentAction() { return Get<bool>(Datakey::FirstPaymentAction); }
  void SetFirstPaymentAction(bool value) { Save(Datakey::FirstPaymentAction, value); }
  std::vector<std::string> FirebaseEventNameList() {
    return Get<std::vector<std::string>>(Datakey::FirebaseEventNameList);
  }
  void SetFirebaseEventNameList(const std::vector<std::string>& value) { Save(Datakey::FirebaseEventNameList, value); }
  std::string RId() { return Get<std::string>(Datakey::RId); }
  void SetRId(const std::string& value) { Save(Datakey::RId, value); }
  std::int64_t LastUsePriceChanceOfSpinTime() { return Get<std::int64_t>(Datakey::LastUsePriceChanceOfSpinTime); }
  void SetLastUsePriceChanceOfSpinTime(std::int64_t value) { Save(Datakey::LastUsePriceChanceOfSpinTime, value); }
  std::string RestRoomData() { return Get<std::string>(Datakey::RestRoomData); }
  void SetRestRoomData(const std::string& value) { Save(Datakey::RestRoomData, value); }
  std::string FastThroughSaveDataStr() { return Get<std::string>(Datakey::FastThroughSaveDataStr); }
  void SetFastThroughSaveDataStr(const std::string& value) { Save(Datakey::FastThroughSaveDataStr, value); }
  std::string ChallengeData() { return Get<std::string>(Datakey::ChallengeData); }
  void SetChallengeData(const std::string& value) { Save(Datakey::ChallengeData, value); }
  std::string LastToyPackageData() { return Get<std::string>(Datakey::LastToyPackageData); }
  void SetLastToyPackageData(const std::string& value) { Save(Datakey::LastToyPackageData, value); }
  std::string CurrentToyPackageGoodId() { return Get<std::string>(Datakey::CurrentToyPackageGoodId); }
  void SetCurrentToyPackageGoodId(const std::string& value) { Save(Datakey::CurrentToyPackageGoodId, value); }
  std::int64_t BuildingSpeedUpBuffTakeTimetemp() { return Get<std::int64_t>(Datakey::BuildingSpeedUpBuffTakeTimetemp); }
  void SetBuildingSpeedUpBuffTakeTimetemp(std::int64_t value) { Save(Datakey::BuildingSpeedUpBuffTakeTimetemp, value); }
  std::vector<int> ChallengeCompleteTipIdArray() { return Get<std::vector<int>>(Datakey::ChallengeCompleteTipIdArray); }
  void SetChallengeCompleteTipIdArray(const std::vector<int>& value) {
    Save(Datakey::ChallengeCompleteTipIdArray, value);
  }
  bool IsHadCompensation() { return Get<bool>(Datakey::IsHadCompensation); }
  void SetIsHadCompensation(bool value) { Save(Datakey::IsHadCompensation, value); }
  int CommonToyTimes() { return Get<int>(Datakey::CommonToyTimes); }
  void SetCommonToyTimes(int value) { Save(Datakey::CommonToyTimes, value); }
  int LegentToyTimes() { return Get<int>(Datakey::LegentToyTimes); }
  void SetLegentToyTimes(int value) { Save(Datakey::LegentToyTimes, value); }
  std::string UserType() { return Get<std::string>(Datakey::UserType); }
  void SetUserType(const std::string& value) { Save(Datakey::UserType, value); }
  int UserValue() { return Get(Datakey::UserValue, 2); }
  void SetUserValue(int value) { Save(Datakey::UserValue, value); }
  bool IsHasGetRateReward() { return Get<bool>(Datakey::RateRewardBox); }
  void SetIsHasGetRateReward(bool value) { Save(Datakey::RateRewardBox, value); }
  std::vector<int> WatchVideoBIPointList() { return Get<std::vector<int>>(Datakey::WatchVideoBIPointList); }
  void SetWatchVideoBIPointList(const std::vector<int>& value) { Save(Datakey::WatchVideoBIPointList, value); }
  std::vector<std::int64_t> ResetRedPointDays() { return Get<std::vector<std::int64_t>>(Datakey::ResetRedPointDays); }
  void SetResetRedPointDays(const std::vector<std::int64_t>& value) { Save(Datakey::ResetRedPointDays, value); }
  bool IsProofreadBuildingData() { return Get<bool>(Datakey::IsProofreadBuildingData); }
  void SetIsProofreadBuildingData(bool value) { Save(Datakey::IsProofreadBuildingData, value); }
  std::string curCountryCode() { return Get<std::string>(Datakey::curCountryCode); }
  void SetcurCountryCode(const std::string& value) { Save(Datakey::curCountryCode, value); }
  int CloseRateUsViewCount() { return Get<int>(Datakey::CloseRateUsViewCount); }
  void SetCloseRateUsViewCount(int value) { Save(Datakey::CloseRateUsViewCount, value); }
  bool HaveOfferBuyNoAds() { return Get<bool>(Datakey::HaveOfferBuyNoAds); }
  void SetHaveOfferBuyNoAds(bool value) { Save(Datakey::HaveOfferBuyNoAds, value); }
  bool HaveOfferBuyGoodDoor() { return Get<bool>(Datakey::HaveOfferBuyGoodDoor); }
  void SetHaveOfferBuyGoodDoor(bool value) { Save(Datakey::HaveOfferBuyGoodDoor, value); }
  int FreeDiamondAdsCount() { return Get<int>(Datakey::FreeDiamondAdsCount); }
  void SetFreeDiamondAdsCount(int value) { Save(Datakey::FreeDiamondAdsCount, value); }

 private:
  static constexpr size_t kDaysOfAWeek = 7;

  /// A list with a value for each day; a shorter one counts as none.
  template <class T>
  std::vector<T> GetWeek(Datakey key) {
    auto days = Get<std::vector<T>>(key);
    return days.size() < kDaysOfAWeek ? std::vector<T>(kDaysOfAWeek) : days;
  }

  LocalDataManager localDataManager;
};

}  // namespace seafront
