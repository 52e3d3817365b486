#pragma once

#include <string>
#include <vector>

#include "core/base/Singleton.h"

namespace seafront {

/// Starts the attribution service and hands it events, some of them only once for each installation.
class AdjustHelper : public Singleton<AdjustHelper> {
 public:
  void Init();
  void EventTrace(const std::string& token);
  void EventTrace(const std::string& token, bool canRepeat);

  // The running platform's tokens from "Config/AttributionTokens"; empty on a platform that has none.
  static std::string APP_TOKEN() { return Token("APP_TOKEN"); }
  static std::string OPEN_APP_1() { return Token("OPEN_APP_1"); }
  static std::string OPEN_APP_5() { return Token("OPEN_APP_5"); }
  static std::string OPEN_APP_10() { return Token("OPEN_APP_10"); }
  /// The bar is unlocked.
  static std::string level_1_1002() { return Token("level_1_1002"); }
  /// The restaurant reaches level 2.
  static std::string level_2_1001() { return Token("level_2_1001"); }

 private:
  static std::string Token(const std::string& name);

  std::vector<std::string> adjustEventNameList;
};

}  // namespace seafront
