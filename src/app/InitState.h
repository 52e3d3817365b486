#pragma once

namespace seafront {

/// Whether a `GameController` has set this run up.
class InitState {
 public:
  static bool IsInit();
  static void SetIsInit();

 private:
  bool isInit = false;
};

}  // namespace seafront
