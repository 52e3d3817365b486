#pragma once

#include "platform/base/Runtime.h"
#include "platform/sdk/AdService.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/AttributionService.h"
#include "platform/sdk/SocialService.h"

namespace seafront {

/// The four services outside the game. Every answer arrives on the frame loop, after the call that asked for it.
struct OutsideServices {
  static OutsideServices& Current() { return *Runtime::GetHost().services; }

  AdService& ads;
  AttributionService& attribution;
  AnalyticsService& analytics;
  SocialService& social;
};

}  // namespace seafront
