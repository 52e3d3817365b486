/*
 * Translates the device's language code into the one for the user report by searching a fixed
 * table. Several device codes may share one report code: "nb" and "nn" both give "NO", and "hr"
 * gives "SH".
 */
#include "ui/localization/LanguageHelper.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/base/Device.h"
#include "platform/base/Runtime.h"

namespace seafront {
namespace {

/// The device's code and the report's.
constexpr std::pair<std::string_view, std::string_view> kReportedCodes[] = {
    {"af", "AF"}, {"ar", "AR"}, {"eu", "EU"}, {"be", "BY"}, {"bg", "BG"}, {"ca", "CA"}, {"cs", "CS"}, {"da", "DA"},
    {"nl", "NL"}, {"en", "EN"}, {"et", "ET"}, {"fo", "FO"}, {"fi", "FI"}, {"fr", "FR"}, {"de", "DE"}, {"el", "EL"},
    {"he", "IW"}, {"is", "IS"}, {"id", "IN"}, {"it", "IT"}, {"ja", "JA"}, {"ko", "KO"}, {"lv", "LV"}, {"lt", "LT"},
    {"no", "NO"}, {"nb", "NO"}, {"nn", "NO"}, {"pl", "PL"}, {"pt", "PT"}, {"ro", "RO"}, {"ru", "RU"}, {"sh", "SH"},
    {"sr", "SH"}, {"hr", "SH"}, {"bs", "SH"}, {"sk", "SK"}, {"sl", "SL"}, {"es", "ES"}, {"sv", "SV"}, {"th", "TH"},
    {"tr", "TR"}, {"uk", "UK"}, {"vi", "VI"}, {"zh", "ZH"},
};

}  // namespace

std::string LanguageHelper::Get2LetterISOCodeFromSystemLanguage() {
  const DeviceInfo& device = Runtime::GetHost().device->Info();
  // This must come before the search, which would find "zh" whatever the country: "zh" with "CN"
  // gives "EN", and only "zh" without a country gives "ZH".
  if (device.language == "zh" && !device.country.empty()) return "EN";
  // The match is exact and in lower case. A code that is not in the table, such as "hu", ends at
  // `end` and gives "EN".
  const auto* found = std::ranges::find(kReportedCodes, device.language, [](const auto& codes) { return codes.first; });
  return std::string(found != std::end(kReportedCodes) ? found->second : "EN");
}

}  // namespace seafront
