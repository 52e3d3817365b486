#pragma once

#include <cstdint>

namespace seafront {

/// The clock of the limited card pack, which starts when it is first asked for and runs only once.
class ToyLimitTimeManager {
 public:
  static constexpr const char* kLimitedPackId = "5002";

  void Init();

  /// 0 or less once the offer is over, and when the table has no such pack.
  std::int64_t RemainingSeconds() const;
  bool IsExpire() const { return RemainingSeconds() <= 0; }

  std::int64_t FirstOpenTimeForLimitPackage = 0;  ///< UTC seconds.

 private:
  bool isInit = false;
};

}  // namespace seafront
