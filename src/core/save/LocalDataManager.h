/*
 * Gives typed access to the save by turning enum keys into names and handing them to one
 * CustomPlayerPrefes. Common values use the bare name, and city values first get a prefix with the
 * city's id. That city is the current one unless the caller passes an id.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/save/CustomPlayerPrefes.h"
#include "core/save/Datakey.h"

namespace seafront {

/// The keys that have a value of their own in each city.
enum class NativeDataKey {
  OnGoingDailyTasks = 0,
  LastDailyTaskSaveTime = 1,
  ParkingLevel = 2,
  ProfitUpSaveModelStr = 3,
  SpeedUpSaveModelStr = 4,
  CheckSaveModelStr = 5,
  ParkingSaveModelStr = 6,
  Today = 7,
  BoostUpRate = 8,
  SkipSaveModelStr = 9,
  CostControllSaveStr = 10,
  VMSaveStr = 11,
  TownCongratulateData = 12,
  VendmachineRewardLastShowTime = 13,
  HighEcpmBalloonLastShowTime = 14,
  SpinAllRewardModleStr = 15,
  SpinBigRewardModleStr = 16,
  IndestryUmenglogModelStr = 17,
};

/// Saves and reads typed values under the names of their keys, for the whole game or for one city.
class LocalDataManager {
 public:
  template <class T>
  void SaveDataCommon(Datakey key, const T& value, bool force) {
    SaveValue(KeyText(key), value, true);
    // Without force the entry is already in the store, but its flush waits for the throttle.
    if (force) ForceSave();
  }
  // The fallback's type selects how the entry is parsed, so it must match the type that was saved.
  template <class T>
  T GetDataCommon(Datakey key, T fallback) {
    return GetValue(KeyText(key), std::move(fallback), true);
  }
  /// As `GetDataCommon`, but raises for JSON that is not a value of the type too.
  template <class T>
  T GetExactDataCommon(Datakey key, T fallback) {
    // This bypasses GetValue, which offers only the tolerant read.
    return playPrefes.ReadyToGetExactValue(KeyText(key), std::move(fallback));
  }
  void ForceSave() { playPrefes.SaveToDisk(true); }

  template <class T>
  void SaveValue(std::string_view key, const T& value, bool common) {
    // An empty std::optional writes nothing, so the earlier entry stays.
    common ? playPrefes.ReadyToSave(key, value) : playPrefes.ReadyToSave(GetKeyBySecene(key), value);
  }
  template <class T>
  T GetValue(std::string_view key, T fallback, bool common) {
    return common ? playPrefes.ReadyToGetValue(key, std::move(fallback))
                  : playPrefes.ReadyToGetValue(GetKeyBySecene(key), std::move(fallback));
  }

  /// The key's name in the current city.
  static std::string GetKeyBySecene(std::string_view key);
  static std::string GetKeyByScene(std::string_view key, int cityId);

  template <class T>
  void SaveDataByScene(NativeDataKey key, const T& value) {
    // The city is looked up at the moment of the call, so a value saved before a change of city is
    // not found under the same key afterwards.
    SaveValue(KeyText(key), value, false);
  }
  template <class T>
  T GetDataByScene(NativeDataKey key, T fallback) {
    return GetValue(KeyText(key), std::move(fallback), false);
  }
  template <class T>
  void SaveDataByScene(NativeDataKey key, int cityId, const T& value) {
    // The explicit id reaches a city's values whichever city is current.
    SaveSceneValue(KeyText(key), cityId, value);
  }
  template <class T>
  T GetDataByScene(NativeDataKey key, int cityId, T fallback) {
    return GetSceneValue(KeyText(key), cityId, std::move(fallback));
  }
  template <class T>
  void SaveSceneValue(std::string_view key, int cityId, const T& value) {
    playPrefes.ReadyToSave(GetKeyByScene(key, cityId), value);
  }
  template <class T>
  T GetSceneValue(std::string_view key, int cityId, T fallback) {
    return playPrefes.ReadyToGetValue(GetKeyByScene(key, cityId), std::move(fallback));
  }

 private:
  static std::string_view KeyText(Datakey key);
  static std::string_view KeyText(NativeDataKey key);

  // Holds the decoded values and the time of the last flush, so a second manager would have its
  // own cache and throttle.
  CustomPlayerPrefes playPrefes;
};

}  // namespace seafront
