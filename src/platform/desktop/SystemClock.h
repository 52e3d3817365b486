#pragma once

#include "platform/base/Clock.h"

namespace seafront {

/// The operating system's clock and time zone.
class SystemClock final : public Clock {
 public:
  TimePoint UtcNow() const override;
  std::chrono::seconds LocalOffset(TimePoint moment) const override;
};

}  // namespace seafront
