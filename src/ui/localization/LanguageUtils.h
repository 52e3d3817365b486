#pragma once

namespace seafront {

/// Chooses the language of the first run.
class LanguageUtils {
 public:
  /// Switches to the device's language, or to English when the game lacks it; only once in the life of a save.
  static void SetLanguage();
};

}  // namespace seafront
