#pragma once

#include <memory>

#include "platform/sdk/OutsideServices.h"

namespace seafront {

/// The outside services as the game ships them: nothing leaves the device. Events go to the log, the ad service never
/// gets ready, the device has no ids and a login fails.
class OfflineServices {
 public:
  OfflineServices();

  /// For `Host::services`.
  OutsideServices* All() { return &all; }

 private:
  std::unique_ptr<AdService> ads;
  std::unique_ptr<AttributionService> attribution;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<SocialService> social;
  OutsideServices all{*ads, *attribution, *analytics, *social};
};

}  // namespace seafront
