/*
 * Tests the stored account picture from end to end: a local server offers images, the settings
 * window shows one, and the tests compare its width, the file on disk and the number of requests.
 * The images have different widths, so the width tells which was shown. Every showing begins with
 * a new run, so a picture can be reused only from what is stored.
 */
#include "core/save/CommonDataHandler.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/storage/Files.h"
#include "services/social/WebDownLoadUtils.h"
#include "support/NetworkTest.h"

namespace seafront {
namespace {

class PictureCache : public NetworkTest {
 protected:
  PictureCache() {
    server.Serve("/small", Bitmap(4, 4).EncodePng());
    server.Serve("/large", Bitmap(9, 9).EncodePng());
  }

  void NewRun() {
    Restart();
    // Added anew because Restart begins another run, and it has to be there before the window asks
    // for a picture.
    Scene::Create("Queue").Add<MainThreadDispatcher>();
  }

  /// Opens the settings in a new run, logged in with a picture at that address, and gives the width of the one shown.
  float WidthShownFor(const std::string& url) {
    NewRun();
    CommonDataHandler& saved = CommonDataHandler::Instance();
    saved.SetUserId("7");
    saved.SetUserName("Sandy");
    saved.SetUserAccessToken("token");
    // The latest possible time keeps the login from expiring, whatever the clock says.
    saved.SetFacebookExpiration(std::numeric_limits<std::int64_t>::max());
    saved.SetUserAvatar(url);
    Open(WindowID::SettingView);
    Settle();
    return At("Account/Picture").Get<Texture>().GetImage()->Size().x;
  }

  // The name ends in the user id, so it must match the "7" saved in WidthShownFor.
  const std::filesystem::path file = host.device.info.dataFolder / "HeadTexture_7";
};

TEST_F(PictureCache, APictureIsFetchedAgainOnlyForANewAddressOrALostFile) {
  EXPECT_EQ(WidthShownFor(server.Url("/small")), 4);
  EXPECT_EQ(WidthShownFor(server.Url("/small")), 4);
  EXPECT_EQ(server.Requests().size(), 1U);

  EXPECT_EQ(WidthShownFor(server.Url("/large")), 9);
  std::filesystem::remove(file);
  EXPECT_EQ(WidthShownFor(server.Url("/large")), 9);
  Files::Replace(file, "damaged");
  EXPECT_EQ(WidthShownFor(server.Url("/large")), 9);
  // One request for the small picture and three for the large one: the new address, the deleted
  // file and the damaged file. The repeated showing of the small one added none.
  EXPECT_EQ(server.Requests().size(), 4U);
}

TEST_F(PictureCache, ABadDownloadShowsTheDefaultAndLeavesWhatIsStored) {
  const float standard = WidthShownFor("");
  WidthShownFor(server.Url("/small"));
  const auto stored = Files::Read(file);
  ASSERT_TRUE(stored);
  server.Serve("/text", "no picture");
  server.ServeRaw("/cut", CutOff(*stored));
  // The last address names the good picture already on disk, so it must be turned down for its
  // kind of address and not for its content.
  for (const std::string& url :
       {server.Url("/text"), server.Url("/cut"), server.Url("/missing"), "file://" + file.string()}) {
    EXPECT_EQ(WidthShownFor(url), standard) << url;
    EXPECT_EQ(Files::Read(file), stored);
    EXPECT_EQ(WebDownLoadUtils::GetUrlWithUserId("7"), server.Url("/small"));
  }
}

TEST_F(PictureCache, AnIdThatIsNoFileNameIsRefused) {
  NewRun();
  // The explicit length 3 keeps the zero byte and what follows it in the last id.
  for (const std::string& id : {std::string("/../../out"), std::string("a/b"), std::string("a\0b", 3)}) {
    WebDownLoadUtils::CheckHeadTexture(id, server.Url("/small"));
  }
  // Gives a request that was wrongly started time to reach the server before the count is checked.
  Settle();
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

}  // namespace
}  // namespace seafront
