/*
 * Starts the attribution service and passes it event tokens, keeping a list of those already sent
 * both in memory and in the save data. `Init` must run before the overload with `canRepeat`: until
 * then the list is empty, so an old token would count as new and the saved list would be
 * overwritten.
 */
#include "services/analytics/AdjustHelper.h"

#include <map>

#include "core/save/CommonDataHandler.h"
#include "platform/base/Device.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Lists.h"
#include "platform/resources/Settings.h"
#include "platform/sdk/OutsideServices.h"

namespace seafront {

void AdjustHelper::Init() {
  OutsideServices::Current().attribution.Start({
      .appToken = APP_TOKEN(),
      .production = true,
      .suppressLog = true,
      .sendInBackground = true,
      .bufferEvents = true,
      .openDeferredDeepLinks = true,
      .attributionChanged = [](const std::string& id) { CommonDataHandler::Instance().SetUserAndroidId(id); },
  });
  adjustEventNameList = CommonDataHandler::Instance().AdjustEventNameList();
}

void AdjustHelper::EventTrace(const std::string& token) { OutsideServices::Current().attribution.TrackEvent(token); }

void AdjustHelper::EventTrace(const std::string& token, bool canRepeat) {
  const bool wasSent = Contains(adjustEventNameList, token);
  if (wasSent && !canRepeat) return;
  // A repeatable token is sent each time but listed only once.
  if (!wasSent) {
    adjustEventNameList.push_back(token);
    CommonDataHandler::Instance().SetAdjustEventNameList(adjustEventNameList);
  }
  EventTrace(token);
}

std::string AdjustHelper::Token(const std::string& name) {
  using TokensByPlatform = std::map<std::string, std::map<std::string, std::string>>;
  auto tokens = LoadSettings<TokensByPlatform>("Config/AttributionTokens").value_or(TokensByPlatform());
  // A missing file, platform or name gives an empty string. The lookup may insert entries, but
  // only into this local copy.
  return tokens[std::string(NameOf(Runtime::GetHost().device->Info().platform))][name];
}

}  // namespace seafront
