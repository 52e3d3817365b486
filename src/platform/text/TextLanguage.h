#pragma once

#include "platform/base/Runtime.h"

namespace seafront {

/// The one thing about the player's language that the letters themselves do not tell.
class TextLanguage {
 public:
  /// Whether Han characters are to be read as Traditional Chinese rather than Japanese.
  static bool IsChinese() { return Runtime::Get<TextLanguage>().chinese; }
  static void SetChinese(bool value) { Runtime::Get<TextLanguage>().chinese = value; }

 private:
  bool chinese = false;
};

}  // namespace seafront
