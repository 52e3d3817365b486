/*
 * Stands in for the ad, attribution, analytics and social services, keeping what it is given in
 * public fields for a test to read. Callbacks are stored and not called here, so the test sets the
 * moment and the content of each answer. RecordingServices owns one of each and bundles them for
 * the host.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/OutsideServices.h"

namespace seafront {

// Outside services that note what they are asked and answer only when the test calls the callback that they kept.

class RecordingAds final : public AdService {
 public:
  // Start does not call this listener; the test does, through `initialized`.
  void OnInitialized(std::function<void()> listener) override { initialized = std::move(listener); }
  void SetAccountKey(const std::string& key) override { accountKey = key; }
  void Start() override { ++starts; }
  // One listener is kept for each kind, and a later one replaces it.
  void Subscribe(AdKind kind, Listener listener) override { listeners[kind] = std::move(listener); }
  // An entry appears with the first load of its kind. Repeated loads of the same unit are all
  // kept, in order, so retries can be counted.
  void Load(AdKind kind, const std::string& unitId) override { loads[kind].push_back(unitId); }

  std::string accountKey;
  int starts = 0;
  std::map<AdKind, std::vector<std::string>> loads;
  std::function<void()> initialized;
  std::map<AdKind, Listener> listeners;
};

class RecordingAttribution final : public AttributionService {
 public:
  // The config stays empty until this call, which lets a test tell whether the service was
  // started.
  void Start(AttributionConfig given) override { config = std::move(given); }
  void TrackEvent(const std::string& token) override { events.push_back(token); }
  // Both ids are read at the time of the call and are empty until the test sets them.
  std::string DeviceId() const override { return deviceId; }
  std::string AdvertisingId() const override { return advertisingId; }
  void RequestAdvertisingId(std::function<void(const std::string&)> answer) override {
    // A second request before the answer replaces the first callback, which is then lost.
    answerAdvertisingId = std::move(answer);
  }

  std::optional<AttributionConfig> config;
  std::vector<std::string> events;
  std::string deviceId;
  std::string advertisingId;
  std::function<void(const std::string&)> answerAdvertisingId;
};

class RecordingAnalytics final : public AnalyticsService {
 public:
  void Start() override { ++starts; }
  void RecordAdImpressions() override { recordsImpressions = true; }
  void ReportProgression(ProgressionStatus status, const std::string& category, const std::string& step) override {
    // Other statuses leave no trace, so a test cannot see a step that was merely begun.
    if (status == ProgressionStatus::Complete) completed.push_back(category + " " + step);
  }

  // A count and not a flag, so that a second start shows.
  int starts = 0;
  bool recordsImpressions = false;
  std::vector<std::string> completed;  ///< Such as "Building 1002".
};

class RecordingSocial final : public SocialService {
 public:
  bool IsInitialized() const override { return initialized; }
  void Initialize(std::function<void()> done, std::function<void(bool)> /*visibilityChanged*/) override {
    // Neither this nor calling the kept callback changes `initialized`, which the test sets
    // itself. The visibility callback is dropped and so never fires.
    finishInitializing = std::move(done);
  }
  void ActivateApp() override { ++activations; }
  void LogAppEvent(const std::string& name, float valueToSum) override { events.emplace_back(name, valueToSum); }
  void RequestAppLink(std::function<void(const std::string&)> answer) override { answerAppLink = std::move(answer); }
  void LogIn(const std::vector<std::string>& readPermissions,
             std::function<void(const SocialLoginResult&)> answer) override {
    // Holds the latest login's permissions alone, whereas `events` grows with each call.
    permissions = readPermissions;
    answerLogin = std::move(answer);
  }
  void RequestProfile(std::function<void(const SocialProfile&)> answer) override { answerProfile = std::move(answer); }
  std::optional<SocialAccessToken> CurrentAccessToken() const override { return token; }

  bool initialized = false;
  std::optional<SocialAccessToken> token;  ///< Set it before `answerLogin` to let the login succeed.
  int activations = 0;
  std::vector<std::pair<std::string, float>> events;
  std::vector<std::string> permissions;
  // These callbacks are empty until the game has asked, and calling an empty one throws
  // std::bad_function_call.
  std::function<void()> finishInitializing;
  std::function<void(const std::string&)> answerAppLink;
  std::function<void(const SocialLoginResult&)> answerLogin;
  std::function<void(const SocialProfile&)> answerProfile;
};

struct RecordingServices {
  RecordingAds ads;
  RecordingAttribution attribution;
  RecordingAnalytics analytics;
  RecordingSocial social;
  // Stays last, because members are initialized in the order of their declaration and this one is
  // built from the four above.
  OutsideServices all{ads, attribution, analytics, social};
};

}  // namespace seafront
