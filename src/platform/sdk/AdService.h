#pragma once

#include <functional>
#include <string>

namespace seafront {

enum class AdKind { Rewarded, Interstitial };

/// Something that happened to an ad.
struct AdEvent {
  enum class Type { Loaded, LoadFailed, DisplayFailed, Displayed, Clicked, Hidden, RewardReceived };

  Type type = Type::Loaded;
  std::string unitId;
  int errorCode = 0;
};

/// An ad mediation service.
class AdService {
 public:
  using Listener = std::function<void(const AdEvent&)>;

  virtual ~AdService() = default;
  virtual void OnInitialized(std::function<void()> listener) = 0;
  virtual void SetAccountKey(const std::string& key) = 0;
  virtual void Start() = 0;
  /// The one listener that hears all events of that kind of ad.
  virtual void Subscribe(AdKind kind, Listener listener) = 0;
  virtual void Load(AdKind kind, const std::string& unitId) = 0;
};

}  // namespace seafront
