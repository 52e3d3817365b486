#pragma once

#include <functional>
#include <string>

namespace seafront {

/// What the attribution service is started with.
struct AttributionConfig {
  std::string appToken;
  bool production = false;
  bool suppressLog = false;
  bool sendInBackground = false;
  bool bufferEvents = false;
  bool openDeferredDeepLinks = false;
  std::function<void(const std::string& deviceId)> attributionChanged;
};

/// A service that counts installs, and events by their token.
class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void Start(AttributionConfig config) = 0;
  /// May come before `Start`.
  virtual void TrackEvent(const std::string& token) = 0;
  /// The id that the service gave this device; empty while there is none.
  virtual std::string DeviceId() const = 0;
  /// Empty while it is unknown.
  virtual std::string AdvertisingId() const = 0;
  virtual void RequestAdvertisingId(std::function<void(const std::string& id)> answer) = 0;
};

}  // namespace seafront
