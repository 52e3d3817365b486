/*
 * Lists the saved values of the game as pairs of a getter and a setter, each tied to one key and
 * one type, over a single store of local data. Making a getter also enrols a check of its key in a
 * shared collection; `CheckSavedValues` runs those checks first and the corrections they return
 * afterwards. Ordinary calls pass from getter or setter through the singleton to `Get` or `Save`,
 * and so to the store. A setter copies its key from its getter, so the getter must be declared
 * before it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/base/BuildingType.h"
#include "core/base/Debugger.h"
#include "core/base/Singleton.h"
#include "core/base/TollStationPointModel.h"
#include "core/numbers/BigNumber.h"
#include "core/save/LocalDataManager.h"
#include "core/wallet/KeptReward.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Format.h"

namespace seafront {

// Declared without its members, which is enough for the list of it below: a scoped enum has `int`
// beneath unless told otherwise, so its size is known here. A definition that names another
// underlying type would conflict with this line.
inline namespace Guide {
enum class TriggleGuide;
}

/// The saved state, as the list of its keys. `Cash()` reads a copy: a change counts once it is handed to `SetCash`.
class CommonDataHandler : public Singleton<CommonDataHandler> {
 public:
  // Iterates in the order of insertion, where `std::unordered_map` promises no order.
  template <class T>
  using Dictionary = tsl::ordered_map<std::string, T>;

  // `AtOnce` becomes a true `force` argument of `Save`; `WhenDue` leaves it false. A property
  // picks its mode where its setter is declared, so callers of the setter do not choose per call.
  enum class Flush { WhenDue, AtOnce };

  /// The least value that a saved balance or level may hold.
  struct AtLeast {
    // Converted to the property's own type when the getter is made, so one struct serves `int`,
    // `double` and `BigNumber` alike. For an integer property the conversion drops a fraction, so
    // its bound has to be whole.
    double value;
  };

  /// What brings a saved value into range; empty when it is in range.
  using Correction = std::function<void()>;

  /// Every property, enrolled as its getter is made, so that a start can read them all before anything uses one.
  class Properties {
   public:
    /// Reads a value as its type, raising when it is not one, and tells what would bring it into range.
    using Check = std::function<Correction()>;

    void Add(Check check) { checks.push_back(std::move(check)); }
    const std::vector<Check>& All() const { return checks; }

   private:
    std::vector<Check> checks;
  };

  /// Reads one key. With no entry it gives the default, which is the type's empty value unless one is named.
  template <class T>
  class Getter {
   public:
    explicit Getter(Datakey key) : key(key) { Enrol(); }
    Getter(Datakey key, const T& fallback) : key(key), fallback(fallback) { Enrol(); }
    /// A saved value below the least is raised to it at the start, once, and the correction logged.
    Getter(Datakey key, const T& fallback, AtLeast least) : key(key), fallback(fallback) {
      // Nothing is changed while checking: the bound returns a closure that holds the key and the
      // least by value and writes once it is called. A saved level of -3 with a least of 1 yields
      // such a closure; a level of 4 yields an empty one, which `CheckSavedValues` leaves out.
      Enrol([key, least = T(least.value)](const T& value) -> Correction {
        if (!IsBelow(value, least)) return {};
        return [key, least] {
          Debugger::LogError(Format("The saved {0} was below {1} and is now {1}", NameOf(key), least));
          Instance().Save(key, least);
        };
      });
    }

    // Keeps no current value of its own: each call asks the handler again, so two calls around a
    // save may differ. Hold the result in a variable where one value must serve a whole step.
    T operator()() const { return Instance().Get(key, fallback); }
    Datakey Key() const { return key; }

   private:
    // Runs while the handler is still being built, as the getters are its members. So it may only
    // store the check; `Instance()` inside the lambda is called when the check runs, by when the
    // handler must be complete. The lambda captures copies of key and fallback rather than `this`,
    // which keeps the check valid whatever becomes of the getter.
    void Enrol(std::function<Correction(const T&)> bound = {}) const {
      Runtime::Get<Properties>().Add([key = key, fallback = fallback, bound = std::move(bound)] {
        // This read happens even for a getter with no bound, because the read itself is the test
        // of the type; the bound comes second.
        const T value = Instance().localDataManager.GetExactDataCommon(key, fallback);
        return bound ? bound(value) : Correction();
      });
    }

    // An arithmetic value equal to the bound is in range. For other types, such as `BigNumber`,
    // the answer is left to `IsBiggerThan`, and so is the case of equality. A further type of that
    // kind needs the method before it can take an `AtLeast`.
    static bool IsBelow(const T& value, const T& least) {
      if constexpr (std::is_arithmetic_v<T>) {
        return !(value >= least);  // Not a number is below every bound.
      } else {
        return !value.IsBiggerThan(least);
      }
    }

    Datakey key;
    T fallback{};
  };

  /// Reads a list with a value for each day of a week; a shorter one counts as none.
  template <class T>
  class WeekGetter : public Getter<std::vector<T>> {
   public:
    using Getter<std::vector<T>>::Getter;

    // Hides the operator of the base rather than overriding it, so a call through a `Getter`
    // reference gives the list as stored. The enrolled check also reads the stored list and tests
    // its type, not its length.
    std::vector<T> operator()() const {
      constexpr size_t kDays = 7;
      auto days = Getter<std::vector<T>>::operator()();
      // A list of three days is replaced by seven empty values, false or 0, and the three are
      // dropped from the result; the saved list stays as it is. A list of eight comes back with
      // all eight. Callers can therefore index 0 to 6 without a test.
      return days.size() < kDays ? std::vector<T>(kDays) : days;
    }
  };

  /// Writes the key that its getter reads, as the same type.
  template <class T>
  class Setter {
   public:
    // Reads the key here and keeps no reference to the getter. Taking a `Getter<T>` ties the value
    // types of the pair, and a `WeekGetter<T>` fits too, as it derives from
    // `Getter<std::vector<T>>`.
    explicit Setter(const Getter<T>& getter, Flush flush = Flush::WhenDue) : key(getter.Key()), flush(flush) {}

    // A least named by the getter is not applied on this path; it is compared when
    // `CheckSavedValues` runs.
    void operator()(const T& value) const { Instance().Save(key, value, flush == Flush::AtOnce); }

   private:
    Datakey key;
    Flush flush;
  };

  CommonDataHandler();
  ~CommonDataHandler() override;

  /// The version of this build, as against the `InstallVersion` that the last run left.
  static const std::string& RunningVersion();

  /// Raises, naming the key, when a saved value is not one of its property's type; a start that went on would stop
  /// half-way. Nothing is written then. Otherwise brings each value that lies out of range into it.
  void CheckSavedValues();

  // The type is deduced from the fallback when one is passed, so a bare `0` for a key held as
  // `std::int64_t` would ask for an `int`. The getters avoid this by passing a `T`. With no
  // fallback the caller names the type.
  template <class T>
  T Get(Datakey key, T fallback = {}) {
    return localDataManager.GetDataCommon(key, std::move(fallback));
  }

  template <class T>
  void Save(Datakey key, const T& value, bool force = false) {
    localDataManager.SaveDataCommon(key, value, force);
  }

  // The running version is the fallback, so with no entry the saved and running versions compare
  // equal and a first run does not look like an update. It is copied when the handler is made, so
  // the host's device must be set up before that.
  Getter<std::string> InstallVersion{Datakey::InstallVersion, RunningVersion()};
  Setter<std::string> SetInstallVersion{InstallVersion};
  Getter<std::string> UserAndroidId{Datakey::UserAndroidId};
  Setter<std::string> SetUserAndroidId{UserAndroidId};
  Getter<std::string> GoogleAdvertiseId{Datakey::GoogleAdvertiseId};
  Setter<std::string> SetGoogleAdvertiseId{GoogleAdvertiseId};
  Getter<std::string> UserId{Datakey::UserId};
  Setter<std::string> SetUserId{UserId};
  Getter<std::string> UserName{Datakey::UserName};
  Setter<std::string> SetUserName{UserName};
  Getter<std::string> UserAvatar{Datakey::UserAvatar};
  Setter<std::string> SetUserAvatar{UserAvatar};
  Getter<std::string> UserEmailString{Datakey::UserEmailString};
  Setter<std::string> SetUserEmailString{UserEmailString};
  Getter<std::string> ContactUsEmail{Datakey::ContactUsEmail};
  Setter<std::string> SetContactUsEmail{ContactUsEmail};
  Getter<std::string> UserAccessToken{Datakey::UserAccessToken};
  Setter<std::string> SetUserAccessToken{UserAccessToken};
  Getter<std::int64_t> FacebookExpiration{Datakey::FacebookExpiration};
  Setter<std::int64_t> SetFacebookExpiration{FacebookExpiration};
  Getter<std::string> SessinToken{Datakey::SessinToken};
  Setter<std::string> SetSessinToken{SessinToken};
  Getter<bool> FirstPaymentOrWatchVideoOneAction{Datakey::FirstPaymentOrWatchVideoOneAction};
  Setter<bool> SetFirstPaymentOrWatchVideoOneAction{FirstPaymentOrWatchVideoOneAction};
  Getter<BigNumber> Cash{Datakey::Cash, BigNumber(), AtLeast{0}};
  Setter<BigNumber> SetCash{Cash};
  Getter<std::int64_t> GoldBrick{Datakey::GoldBrick, 0, AtLeast{0}};
  Setter<std::int64_t> SetGoldBrick{GoldBrick};
  // With no entry the switch reads as on, where the plain default of a `bool` would read as off.
  Getter<bool> GameMusicState{Datakey::GameMusicState, true};
  Setter<bool> SetGameMusicState{GameMusicState};
  Getter<bool> GameSourceState{Datakey::GameSourceState, true};
  Setter<bool> SetGameSourceState{GameSourceState};
  Getter<int> PlayVideoCount{Datakey::PlayVideoCount};
  Setter<int> SetPlayVideoCount{PlayVideoCount};
  Getter<bool> HaveDistribute{Datakey::HaveDistribute};
  Setter<bool> SetHaveDistribute{HaveDistribute};
  Getter<bool> IsUpgradeUser{Datakey::IsUpgradeUser};
  Setter<bool> SetIsUpgradeUser{IsUpgradeUser};
  Getter<int> OpenAppCount{Datakey::OpenAppCount};
  Setter<int> SetOpenAppCount{OpenAppCount};
  Getter<bool> IsInitLanguage{Datakey::IsInitLanguage};
  Setter<bool> SetIsInitLanguage{IsInitLanguage};
  Getter<std::vector<TollStationPointModel>> TollStationCols{Datakey::TollStationCols};
  Setter<std::vector<TollStationPointModel>> SetTollStationCols{TollStationCols};
  // City 1 stands in while no city is saved. There is no least here, so a saved 0 or negative id
  // comes back as it is.
  Getter<int> CurrentCityId{Datakey::CurrentCityId, 1};
  Setter<int> SetCurrentCityId{CurrentCityId};
  Getter<std::vector<int>> UnlockedCityIdList{Datakey::UnlockedCityIdList};
  Setter<std::vector<int>> SetUnlockedCityIdList{UnlockedCityIdList};
  Getter<std::string> UnlockedBuildingData{Datakey::UnlockedBuildingData};
  Setter<std::string> SetUnlockedBuildingData{UnlockedBuildingData};
  Getter<std::string> BuildingChangePotData{Datakey::BuildingChangePotData};
  Setter<std::string> SetBuildingChangePotData{BuildingChangePotData};
  Getter<std::string> HotelData{Datakey::HotelData};
  Setter<std::string> SetHotelData{HotelData};
  Getter<std::string> MarketingData{Datakey::MarketingData};
  Setter<std::string> SetMarketingData{MarketingData};
  Getter<std::string> VIPPublicizeData{Datakey::VIPPublicizeData};
  Setter<std::string> SetVIPPublicizeData{VIPPublicizeData};
  Getter<std::string> ToySaveData{Datakey::ToySaveData};
  Setter<std::string> SetToySaveData{ToySaveData};
  Getter<std::string> TasksData{Datakey::TasksData};
  Setter<std::string> SetTasksData{TasksData};
  Getter<std::int64_t> OfflineStamp{Datakey::OfflineStamp};
  // Forces the write, unlike the setters above it, so the value does not wait for a later flush.
  Setter<std::int64_t> SetOfflineStamp{OfflineStamp, Flush::AtOnce};
  Getter<bool> HaveBuyCardLimitPackage{Datakey::HaveBuyCardLimitPackage};
  Setter<bool> SetHaveBuyCardLimitPackage{HaveBuyCardLimitPackage};
  Getter<std::string> EnterBuildingData{Datakey::EnterBuildingData};
  Setter<std::string> SetEnterBuildingData{EnterBuildingData};
  Getter<int> CollectFoodStallsNum{Datakey::CollectFoodStallsNum};
  Setter<int> SetCollectFoodStallsNum{CollectFoodStallsNum};
  Getter<bool> IsSendOriginGold{Datakey::IsSendOriginGold};
  Setter<bool> SetIsSendOriginGold{IsSendOriginGold};
  Getter<int> CurrentCompleteTriggleGuideIndex{Datakey::CurrentCompleteTriggleGuideIndex};
  Setter<int> SetCurrentCompleteTriggleGuideIndex{CurrentCompleteTriggleGuideIndex};
  Getter<std::vector<TriggleGuide>> TriggleGuideData{Datakey::TriggleGuideData};
  Setter<std::vector<TriggleGuide>> SetTriggleGuideData{TriggleGuideData};
  Getter<std::vector<BuildingType>> HaveShowBuildEffectList{Datakey::HaveShowBuildEffectList};
  Setter<std::vector<BuildingType>> SetHaveShowBuildEffectList{HaveShowBuildEffectList};
  Getter<std::vector<int>> NewGetToyIdList{Datakey::NewGetToyIdList};
  Setter<std::vector<int>> SetNewGetToyIdList{NewGetToyIdList};
  Getter<std::vector<int>> NewExpireGetToyIdList{Datakey::NewExpireGetToyIdList};
  Setter<std::vector<int>> SetNewExpireGetToyIdList{NewExpireGetToyIdList};
  Getter<int> ToyFreeTimeData{Datakey::ToyFreeTimeData};
  Setter<int> SetToyFreeTimeData{ToyFreeTimeData};
  Getter<std::string> GuideStartVersion{Datakey::GuideStartVersion};
  Setter<std::string> SetGuideStartVersion{GuideStartVersion};
  Getter<bool> HaveBuyOncePackage{Datakey::HaveBuyOncePackage};
  Setter<bool> SetHaveBuyOncePackage{HaveBuyOncePackage};
  Getter<bool> HaveBuyCompositePackage{Datakey::HaveBuyCompositePackage};
  Setter<bool> SetHaveBuyCompositePackage{HaveBuyCompositePackage};
  Getter<std::vector<int>> CashBoxIdList{Datakey::CashBoxIdList};
  Setter<std::vector<int>> SetCashBoxIdList{CashBoxIdList};
  Getter<std::int64_t> UsingTime{Datakey::UsingTime};
  Setter<std::int64_t> SetUsingTime{UsingTime};
  Getter<int> FreeToyTimes{Datakey::FreeToyTimes};
  Setter<int> SetFreeToyTimes{FreeToyTimes};
  Getter<bool> HasBeenEvaluated{Datakey::HasBeenEvaluated};
  Setter<bool> SetHasBeenEvaluated{HasBeenEvaluated};
  Getter<std::vector<std::int64_t>> CurrentOpenDateData{Datakey::CurrentOpenDateData};
  Setter<std::vector<std::int64_t>> SetCurrentOpenDateData{CurrentOpenDateData};
  // Default and least agree at 1: a missing level reads as 1, and a saved 0 becomes 1 when the
  // values are checked.
  Getter<int> BillboardSaveData{Datakey::BillboardSaveData, 1, AtLeast{1}};
  Setter<int> SetBillboardSaveData{BillboardSaveData};
  Getter<bool> IsExchangeHotelLevelToBillboardLevel{Datakey::IsExchangeHotelLevelToBillboardLevel};
  Setter<bool> SetIsExchangeHotelLevelToBillboardLevel{IsExchangeHotelLevelToBillboardLevel};
  Getter<bool> NewUserWatchVideoFirstUmengData{Datakey::NewUserWatchVideoFirstUmengData};
  Setter<bool> SetNewUserWatchVideoFirstUmengData{NewUserWatchVideoFirstUmengData};
  Getter<std::vector<int>> HaveShowRateUpViewCityIdList{Datakey::HaveShowRateUpViewCityIdList};
  Setter<std::vector<int>> SetHaveShowRateUpViewCityIdList{HaveShowRateUpViewCityIdList};
  Getter<std::int64_t> LimitTimePackageData{Datakey::LimitTimePackageData};
  Setter<std::int64_t> SetLimitTimePackageData{LimitTimePackageData};
  Getter<Dictionary<int>> CardBoxSaveModelDic{Datakey::CardBoxSaveModelDic};
  Setter<Dictionary<int>> SetCardBoxSaveModelDic{CardBoxSaveModelDic};
  Getter<std::vector<std::string>> AdjustEventNameList{Datakey::AdjustEventNameList};
  Setter<std::vector<std::string>> SetAdjustEventNameList{AdjustEventNameList};
  Getter<std::int64_t> OpenRateUsViewTimetemp{Datakey::OpenRateUsViewTimetemp};
  Setter<std::int64_t> SetOpenRateUsViewTimetemp{OpenRateUsViewTimetemp};
  Getter<std::int64_t> FirstLoginTime{Datakey::FirstLoginTime};
  Setter<std::int64_t> SetFirstLoginTime{FirstLoginTime};
  // The key is spelled differently from the property, and the key decides what is read. Three
  // zeros stand in when there is no entry; a saved list of another length is returned as it is,
  // since this is not a `WeekGetter`.
  Getter<std::vector<int>> LimitGiftPackList{Datakey::LimitGiftPackTimesList, {0, 0, 0}};
  Setter<std::vector<int>> SetLimitGiftPackList{LimitGiftPackList};
  Getter<int> ResetLevel{Datakey::ResetLevel, 1, AtLeast{1}};
  Setter<int> SetResetLevel{ResetLevel};
  Getter<Dictionary<std::int64_t>> UnlockNewBlockTimeDic{Datakey::UnlockNewBlockTimeDic};
  Setter<Dictionary<std::int64_t>> SetUnlockNewBlockTimeDic{UnlockNewBlockTimeDic};
  Getter<bool> HaveBuyCardNormalPackage{Datakey::HaveBuyCardNormalPackage};
  Setter<bool> SetHaveBuyCardNormalPackage{HaveBuyCardNormalPackage};
  // Reads the key `HasGetComReward`. `IsHadCompensation` further down has a key of its own, so the
  // two flags do not follow each other.
  Getter<bool> HasGetCompensation{Datakey::HasGetComReward};
  Setter<bool> SetHasGetCompensation{HasGetCompensation};
  Getter<bool> IsProofreadCityId{Datakey::IsProofreadCityId};
  Setter<bool> SetIsProofreadCityId{IsProofreadCityId};
  Getter<int> CloseRewardVideoCount{Datakey::CloseRewardVideoCount};
  Setter<int> SetCloseRewardVideoCount{CloseRewardVideoCount};
  Getter<int> ReceiveTaskRewardCount{Datakey::ReceiveTaskRewardCount};
  Setter<int> SetReceiveTaskRewardCount{ReceiveTaskRewardCount};
  Getter<int> CloseShopViewCount{Datakey::CloseShopViewCount};
  Setter<int> SetCloseShopViewCount{CloseShopViewCount};
  Getter<std::int64_t> LastInterstitialAdPlayTime{Datakey::LastInterstitialAdPlayTime};
  Setter<std::int64_t> SetLastInterstitialAdPlayTime{LastInterstitialAdPlayTime};
  // Not a number counts as below the least, so a saved balance of that kind becomes 0 at the check
  // instead of spreading through sums.
  Getter<double> Tokens{Datakey::Tokens, 0, AtLeast{0}};
  Setter<double> SetTokens{Tokens};
  Getter<int> DailyRouletteCount{Datakey::DailyRouletteCount};
  // Count, bonus and timestamp sit under three keys, and each setter forces its own write; setting
  // all three is three saves, not one step.
  Setter<int> SetDailyRouletteCount{DailyRouletteCount, Flush::AtOnce};
  Getter<bool> DailyRouletteBonus{Datakey::DailyRouletteBonus};
  Setter<bool> SetDailyRouletteBonus{DailyRouletteBonus, Flush::AtOnce};
  Getter<std::int64_t> DailyRouletteTimestamp{Datakey::DailyRouletteTimestamp};
  Setter<std::int64_t> SetDailyRouletteTimestamp{DailyRouletteTimestamp, Flush::AtOnce};
  WeekGetter<bool> DailyCheckRecords{Datakey::DailyCheckRecords};
  // Takes the whole list: to change one day, read the list, change the copy and hand it back.
  Setter<std::vector<bool>> SetDailyCheckRecords{DailyCheckRecords, Flush::AtOnce};
  WeekGetter<std::int64_t> DailyCheckTimestamps{Datakey::DailyCheckTimestamps};
  Setter<std::vector<std::int64_t>> SetDailyCheckTimestamps{DailyCheckTimestamps, Flush::AtOnce};
  Getter<int> EggFrenzyCount{Datakey::EggFrenzyCount};
  Setter<int> SetEggFrenzyCount{EggFrenzyCount, Flush::AtOnce};
  Getter<std::int64_t> EggFrenzyQuickStartTimestamp{Datakey::EggFrenzyQuickStartTimestamp};
  Setter<std::int64_t> SetEggFrenzyQuickStartTimestamp{EggFrenzyQuickStartTimestamp, Flush::AtOnce};
  Getter<std::int64_t> EggFrenzyTimestamp{Datakey::EggFrenzyTimestamp};
  Setter<std::int64_t> SetEggFrenzyTimestamp{EggFrenzyTimestamp, Flush::AtOnce};
  Getter<int> DailyVIPPublicizeCount{Datakey::DailyVIPPublicizeCount};
  Setter<int> SetDailyVIPPublicizeCount{DailyVIPPublicizeCount, Flush::AtOnce};
  Getter<std::int64_t> DailyVIPPublicizeTimestamp{Datakey::DailyVIPPublicizeTimestamp};
  Setter<std::int64_t> SetDailyVIPPublicizeTimestamp{DailyVIPPublicizeTimestamp, Flush::AtOnce};
  Getter<std::int64_t> SubscriptionDailyRewardTimestamp{Datakey::SubscriptionDailyRewardTimestamp};
  Setter<std::int64_t> SetSubscriptionDailyRewardTimestamp{SubscriptionDailyRewardTimestamp};
  /// What unconfirmed windows and flights still owe, so that it survives a run that ends with no quit hooks.
  Getter<std::vector<KeptReward>> HeldBackRewards{Datakey::HeldBackRewards};
  Setter<std::vector<KeptReward>> SetHeldBackRewards{HeldBackRewards};

  // The game neither reads nor writes these, but a save file may hold them.
  Getter<std::string> UserIDFA{Datakey::UserIDFA};
  // The getters of this group enrol like the others, so `CheckSavedValues` reads their keys too,
  // and a value of the wrong type among them still makes it raise.
  Setter<std::string> SetUserIDFA{UserIDFA};
  Getter<std::string> UserIDFV{Datakey::UserIDFV};
  Setter<std::string> SetUserIDFV{UserIDFV};
  Getter<std::string> UserLocation{Datakey::UserLocation};
  Setter<std::string> SetUserLocation{UserLocation};
  Getter<std::string> UnlockTownData{Datakey::UnlockTownData};
  Setter<std::string> SetUnlockTownData{UnlockTownData};
  Getter<bool> FirstPaymentAction{Datakey::FirstPaymentAction};
  Setter<bool> SetFirstPaymentAction{FirstPaymentAction};
  Getter<std::vector<std::string>> FirebaseEventNameList{Datakey::FirebaseEventNameList};
  Setter<std::vector<std::string>> SetFirebaseEventNameList{FirebaseEventNameList};
  Getter<std::string> RId{Datakey::RId};
  Setter<std::string> SetRId{RId};
  Getter<std::int64_t> LastUsePriceChanceOfSpinTime{Datakey::LastUsePriceChanceOfSpinTime};
  Setter<std::int64_t> SetLastUsePriceChanceOfSpinTime{LastUsePriceChanceOfSpinTime};
  Getter<std::string> RestRoomData{Datakey::RestRoomData};
  Setter<std::string> SetRestRoomData{RestRoomData};
  Getter<std::string> FastThroughSaveDataStr{Datakey::FastThroughSaveDataStr};
  Setter<std::string> SetFastThroughSaveDataStr{FastThroughSaveDataStr};
  Getter<std::string> ChallengeData{Datakey::ChallengeData};
  Setter<std::string> SetChallengeData{ChallengeData};
  Getter<std::string> LastToyPackageData{Datakey::LastToyPackageData};
  Setter<std::string> SetLastToyPackageData{LastToyPackageData};
  Getter<std::string> CurrentToyPackageGoodId{Datakey::CurrentToyPackageGoodId};
  Setter<std::string> SetCurrentToyPackageGoodId{CurrentToyPackageGoodId};
  Getter<std::int64_t> BuildingSpeedUpBuffTakeTimetemp{Datakey::BuildingSpeedUpBuffTakeTimetemp};
  Setter<std::int64_t> SetBuildingSpeedUpBuffTakeTimetemp{BuildingSpeedUpBuffTakeTimetemp};
  Getter<std::vector<int>> ChallengeCompleteTipIdArray{Datakey::ChallengeCompleteTipIdArray};
  Setter<std::vector<int>> SetChallengeCompleteTipIdArray{ChallengeCompleteTipIdArray};
  Getter<bool> IsHadCompensation{Datakey::IsHadCompensation};
  Setter<bool> SetIsHadCompensation{IsHadCompensation};
  Getter<int> CommonToyTimes{Datakey::CommonToyTimes};
  Setter<int> SetCommonToyTimes{CommonToyTimes};
  Getter<int> LegentToyTimes{Datakey::LegentToyTimes};
  Setter<int> SetLegentToyTimes{LegentToyTimes};
  Getter<std::string> UserType{Datakey::UserType};
  Setter<std::string> SetUserType{UserType};
  Getter<int> UserValue{Datakey::UserValue, 2};
  Setter<int> SetUserValue{UserValue};
  // Property and key differ in name here as well: the value lies under `RateRewardBox`.
  Getter<bool> IsHasGetRateReward{Datakey::RateRewardBox};
  Setter<bool> SetIsHasGetRateReward{IsHasGetRateReward};
  Getter<std::vector<int>> WatchVideoBIPointList{Datakey::WatchVideoBIPointList};
  Setter<std::vector<int>> SetWatchVideoBIPointList{WatchVideoBIPointList};
  Getter<std::vector<std::int64_t>> ResetRedPointDays{Datakey::ResetRedPointDays};
  Setter<std::vector<std::int64_t>> SetResetRedPointDays{ResetRedPointDays};
  Getter<bool> IsProofreadBuildingData{Datakey::IsProofreadBuildingData};
  Setter<bool> SetIsProofreadBuildingData{IsProofreadBuildingData};
  Getter<std::string> curCountryCode{Datakey::curCountryCode};
  Setter<std::string> SetcurCountryCode{curCountryCode};
  Getter<int> CloseRateUsViewCount{Datakey::CloseRateUsViewCount};
  Setter<int> SetCloseRateUsViewCount{CloseRateUsViewCount};
  Getter<bool> HaveOfferBuyNoAds{Datakey::HaveOfferBuyNoAds};
  Setter<bool> SetHaveOfferBuyNoAds{HaveOfferBuyNoAds};
  Getter<bool> HaveOfferBuyGoodDoor{Datakey::HaveOfferBuyGoodDoor};
  Setter<bool> SetHaveOfferBuyGoodDoor{HaveOfferBuyGoodDoor};
  Getter<int> FreeDiamondAdsCount{Datakey::FreeDiamondAdsCount};
  Setter<int> SetFreeDiamondAdsCount{FreeDiamondAdsCount};

 private:
  // Declared last, so it is built after the getters and setters and destroyed before them. Their
  // constructors may therefore neither read nor save; they take keys and enrol checks. It is
  // private, yet the nested `Getter` can reach it for the exact read, as a nested class has the
  // access of its enclosing class.
  LocalDataManager localDataManager;
};

}  // namespace seafront
