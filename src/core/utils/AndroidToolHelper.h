#pragma once

#include <string>

namespace seafront::inline GameUtils {

/// What only an Android phone is asked. On other devices the answers are empty and the requests do nothing.
class AndroidToolHelper {
 public:
  /// The country code, in upper case.
  static std::string getCountry();
  /// Whole hours by which local time is ahead of UTC.
  static int getZone();
  static void CopyTextToClipboard(const std::string& words);
  /// Vibrates for that many milliseconds.
  static void openShake(int time);
  static void closeShake() { openShake(0); }
};

}  // namespace seafront::inline GameUtils
