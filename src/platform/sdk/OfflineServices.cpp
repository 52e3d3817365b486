#include "platform/sdk/OfflineServices.h"

#include <fmt/core.h>

#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/scene/MainThreadDispatcher.h"

namespace seafront {
namespace {

// Queues the answer rather than calling it on the spot, since a caller may still be setting up
// state that its answer relies on.
void AnswerLater(std::function<void()> answer) { MainThreadDispatcher::Instance().Enqueue(std::move(answer)); }

// The listeners are dropped unheard, so code that waits for initialization or for a loaded ad must
// cope with waiting for good.
class OfflineAds final : public AdService {
 public:
  void OnInitialized(std::function<void()> /*listener*/) override {}
  void SetAccountKey(const std::string& /*key*/) override {}
  void Start() override {}
  void Subscribe(AdKind /*kind*/, Listener /*listener*/) override {}
  void Load(AdKind /*kind*/, const std::string& /*unitId*/) override {}
};

class OfflineAttribution final : public AttributionService {
 public:
  void Start(AttributionConfig /*config*/) override {}
  void TrackEvent(const std::string& token) override { Log::Info(fmt::format("Attribution event \"{}\"", token)); }
  std::string DeviceId() const override { return {}; }
  std::string AdvertisingId() const override { return {}; }
  // The answer does come, with an empty id, which is how the interface says that the id is
  // unknown. A caller that holds up its next step for the id can go on.
  void RequestAdvertisingId(std::function<void(const std::string&)> answer) override {
    AnswerLater([answer = std::move(answer)] { answer({}); });
  }
};

class OfflineAnalytics final : public AnalyticsService {
 public:
  void Start() override {}
  void RecordAdImpressions() override {}
  void ReportProgression(ProgressionStatus status, const std::string& category, const std::string& step) override {
    Log::Info(fmt::format("Progression {}: {} {}", NameOf(status), category, step));
  }
};

class OfflineSocial final : public SocialService {
 public:
  bool IsInitialized() const override { return initialized; }
  // IsInitialized stays false until the queued answer runs, and the flag is set before done, so
  // done already sees a ready service. The queued answer points to this object, which must still
  // exist when it runs.
  void Initialize(std::function<void()> done, std::function<void(bool)> /*visibilityChanged*/) override {
    AnswerLater([this, done = std::move(done)] {
      initialized = true;
      done();
    });
  }
  void ActivateApp() override {}
  void LogAppEvent(const std::string& name, float valueToSum) override {
    Log::Info(fmt::format("App event \"{}\" ({})", name, valueToSum));
  }
  void RequestAppLink(std::function<void(const std::string&)> answer) override {
    AnswerLater([answer = std::move(answer)] { answer({}); });
  }
  // The error is set and cancelled stays false, so the caller can tell this from a player who
  // backed out. IsLoggedIn agrees, because there is never an access token.
  void LogIn(const std::vector<std::string>& /*readPermissions*/,
             std::function<void(const SocialLoginResult&)> answer) override {
    AnswerLater([answer = std::move(answer)] { answer({.error = "no social network is connected"}); });
  }
  // Stays silent in keeping with the interface, which answers only for a logged in user.
  void RequestProfile(std::function<void(const SocialProfile&)> /*answer*/) override {}
  std::optional<SocialAccessToken> CurrentAccessToken() const override { return std::nullopt; }

 private:
  bool initialized = false;
};

}  // namespace

// The set of references in the header is bound after these pointers are filled, because it is
// declared after them. Moving it above them would make it read pointers that do not exist yet.
OfflineServices::OfflineServices()
    : ads(std::make_unique<OfflineAds>()),
      attribution(std::make_unique<OfflineAttribution>()),
      analytics(std::make_unique<OfflineAnalytics>()),
      social(std::make_unique<OfflineSocial>()) {}

}  // namespace seafront
