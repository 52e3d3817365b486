/*
 * Builds the names that values are saved under, from the key's own name and, for a city's value,
 * the city's id.
 */
#include "core/save/LocalDataManager.h"

#include "core/save/CommonDataHandler.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Format.h"

namespace seafront {

std::string LocalDataManager::GetKeyBySecene(std::string_view key) {
  return GetKeyByScene(key, CommonDataHandler::Instance().CurrentCityId());
}

std::string LocalDataManager::GetKeyByScene(std::string_view key, int cityId) {
  // City 3 and key "Today" give "NativeLevel_3/Today".
  return Format("NativeLevel_{0}/{1}", cityId, key);
}

std::string_view LocalDataManager::KeyText(Datakey key) { return NameOf(key); }

std::string_view LocalDataManager::KeyText(NativeDataKey key) { return NameOf(key); }

}  // namespace seafront
