#pragma once

#include <string>

namespace seafront {

/// The device's language as the user report names it.
class LanguageHelper {
 public:
  /// Two capitals; "EN" for Hungarian, for the Chinese of a particular region and for any language without a code.
  static std::string Get2LetterISOCodeFromSystemLanguage();
};

}  // namespace seafront
