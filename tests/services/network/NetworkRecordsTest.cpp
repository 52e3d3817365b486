/*
 * Checks small records and settings of the network layer: the server address and client name, the
 * JSON and text forms of requests, errors and configuration, and the device id and time zone of
 * the user. The tests change the fake host's platform, files, attribution service or clock and
 * then read the result through the singletons.
 */
#include "services/network/CustomConfig.h"
#include "services/network/GameConfigConst.h"
#include "services/network/NetworkConfigLoader.h"
#include "services/network/NetworkError.h"
#include "services/network/RequestAPI.h"
#include "services/social/UserBasicInfo.h"
#include "support/RunTest.h"

namespace seafront {
namespace {

using NetworkRecords = RunTest;

struct Greeting : RequestInput<Greeting> {
  std::string name;

  // The key comes from a constant whose text is "user", as the expected JSON below shows.
  void JsonKeys(auto key) { key(std::string(GameConfigConst::USER), name); }
};

TEST_F(NetworkRecords, TheSettingsFollowServerAndPlatformAndMayBeMissing) {
  NetworkConfigLoader& settings = NetworkConfigLoader::Instance();
  EXPECT_EQ(settings.GetServerDomain(), "https://api.seafront.example");
  settings.SetIsProductServer(false);
  EXPECT_EQ(settings.GetServerDomain(), "https://dev.seafront.example");
  EXPECT_EQ(settings.ClientName(), "seafront-desktop");
  host.device.info.platform = DevicePlatform::Android;
  EXPECT_EQ(settings.ClientName(), "seafront-android");

  // With nullopt the resource counts as missing. The restart makes the settings load again, which
  // leaves an empty app id and one logged error to collect.
  host.resources.Override("Config/NetworkConfig.json", std::nullopt);
  Restart();
  EXPECT_EQ(UserBasicInfo::Instance().GetAppId(), "");
  EXPECT_TRUE(host.TakeError("请创建相关的配置信息"));
}

TEST_F(NetworkRecords, RecordsHaveTheirTextForms) {
  RequestAPI<RequestOperation, Greeting, RequestOutput> request;
  request.input.name = "Sandy";
  EXPECT_EQ(request.input.ToJson(), R"({"user":"Sandy"})");
  EXPECT_EQ((NetworkError{ErrorState::TimedOut, 504, "slow"}.ToString()),
            "Request state :TimedOut\n Return code:504\n  message:slow");
  EXPECT_THAT((CustomConfig{.new_buiding = {3, 1}}.toString()),
              testing::HasSubstr(R"("new_buiding":{"interval":3,"switch_control":1})"));
}

TEST_F(NetworkRecords, TheFirstDeviceIdIsKeptAndTheTimeZoneIsTruncated) {
  // The second pass offers another id, yet the one from the first read is returned.
  for (const char* id : {"first", "second"}) {
    host.services.attribution.deviceId = id;
    EXPECT_EQ(UserBasicInfo::Instance().GetAndroidId(), "first");
  }
  // Minus 210 minutes is -3.5 hours. Truncation towards zero gives -3, where rounding down would
  // give -4.
  host.clock.offset = -std::chrono::minutes(210);
  EXPECT_EQ(UserBasicInfo::Instance().GetTimeZone(), -3);
}

}  // namespace
}  // namespace seafront
