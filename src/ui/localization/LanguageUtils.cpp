/*
 * Picks a language from the device's data on the first run and announces it by message. A flag in
 * the save stops later runs, so that they do not override the player's own choice.
 */
#include "ui/localization/LanguageUtils.h"

#include <algorithm>

#include "core/messages/MessageManager.h"
#include "core/save/CommonDataHandler.h"
#include "platform/base/Device.h"
#include "platform/base/Lists.h"
#include "platform/base/Runtime.h"
#include "ui/localization/LanguagesType.h"

namespace seafront {
namespace {

constexpr std::array<std::string_view, 3> kTraditionalChineseRegions{"TW", "HK", "MO"};

LanguagesType LanguageOf(const DeviceInfo& device) {
  const auto* code = std::ranges::find(kLanguageCodes, device.language);
  if (code == kLanguageCodes.end()) return LanguagesType::English;
  // The position in `kLanguageCodes` is the enum's value: "ja" stands at 3, which is `Japanese`.
  // The two must keep the same order.
  const auto language = static_cast<LanguagesType>(code - kLanguageCodes.begin());
  // The game's only Chinese is the traditional one: "zh" with "TW" keeps it, while "zh" with "CN"
  // or no country gets English.
  const bool simplified =
      language == LanguagesType::ChineseTraditional && !Contains(kTraditionalChineseRegions, device.country);
  return simplified ? LanguagesType::English : language;
}

}  // namespace

void LanguageUtils::SetLanguage() {
  auto& saved = CommonDataHandler::Instance();
  if (saved.IsInitLanguage()) return;
  MessageManager::Instance().SendMessage(MessageName::ChangeLanguageAction,
                                         LanguageOf(Runtime::GetHost().device->Info()));
  saved.SetIsInitLanguage(true);
}

}  // namespace seafront
