/*
 * Passes requests to the host's device or clock after checking the platform, and otherwise returns
 * an empty answer or does nothing.
 */
#include "core/utils/AndroidToolHelper.h"

#include "core/utils/PlatformUtils.h"
#include "platform/base/Clock.h"

namespace seafront::inline GameUtils {

std::string AndroidToolHelper::getCountry() {
  if (!PlatformUtils::IsAndoridPlatform()) return "";
  std::string country = Runtime::GetHost().device->Info().country;
  // Changes only the letters a to z, whatever the locale.
  for (char& c : country) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return country;
}

int AndroidToolHelper::getZone() {
  if (!PlatformUtils::IsAndoridPlatform()) return 0;
  const Clock& clock = *Runtime::GetHost().clock;
  // The fraction is cut towards zero: an offset of +5:30 gives 5, and -3:30 gives -3.
  return static_cast<int>(clock.LocalOffset(clock.UtcNow()) / std::chrono::hours(1));
}

void AndroidToolHelper::CopyTextToClipboard(const std::string& words) {
  if (PlatformUtils::IsAndoridPlatform()) Runtime::GetHost().device->CopyToClipboard(words);
}

void AndroidToolHelper::openShake(int time) {
  if (PlatformUtils::IsAndoridPlatform()) Runtime::GetHost().device->Vibrate(time);
}

}  // namespace seafront::inline GameUtils
