/*
 * Runs the bundle manager against real folders and a test server, and checks what an update
 * downloads, stores and refuses. Three places take part: the shipped folder, the kept folder that
 * updates write to, and the server. A test sets files in them, publishes a version file, runs a
 * check to its end and then compares the callback's answer, the requests and the files left on
 * disk. The bundles are small zip archives made on the spot, so hashes and sizes in the version
 * files are real.
 */
#include <algorithm>

#include "platform/crypto/Crypto.h"
#include "platform/storage/Files.h"
#include "support/NetworkTest.h"
#include "support/doubles/ZipBytes.h"
#include "ui/bundles/AssetBundleManager.h"
#include "ui/bundles/Bean.h"
#include "ui/bundles/BundlePlaces.h"
#include "ui/bundles/UpdateUtils.h"

namespace seafront {
namespace {

using testing::ElementsAre;

// The promise that a version file makes about a bundle: its name, the SHA-256 of its bytes in hex,
// and its size. Tests break one of these to get a download refused.
BundleInfoData Entry(const std::string& name, const std::string& file) {
  return {name, Crypto::Hex(Crypto::Sha256(file)), static_cast<double>(file.size())};
}

// The bundle's name serves as a mark: "shipped" or "served" in the loaded manifest tells which
// place it came from.
std::string ManifestOf(const std::string& bundle) {
  return ZipBytes({{"AssetBundleManifest.json", Json::Write(AssetBundleManifest{{bundle}})}});
}

class Bundles : public NetworkTest {
 protected:
  // The shipped version is 1.4.0 and knows one bundle, config. The server starts with a manifest
  // but no version file, so a test that wants an update has to call Publish first.
  Bundles() {
    host.resources = Resources(root / "shipped");
    Files::Replace(shipped / "ab", ManifestOf("shipped"));
    Files::Replace(shipped / "config", oldConfig);
    Files::Replace(shipped / "root.bytes", Json::Write(BundleAllInfo{"1.4.0", {Entry("config", oldConfig)}}));
    server.Serve("/ab", ManifestOf("served"));
    manager.serverURL = server.Url("/");
    manager.TimeOut = 1e6F;  // Frames pass much faster here than the server's time does.
  }

  /// What the check has called back with, if it has.
  std::optional<bool> Check(AssetUpdateType type = AssetUpdateType::UPDATE_ASSET) {
    // An empty result means that the callback did not come, which is different from false. The
    // callback writes to this local variable, so the check has to settle before the function
    // returns.
    std::optional<bool> result;
    manager.UpdateType = type;
    manager.CheckUpgrade([&](bool succeeded) { result = succeeded; });
    Settle();
    return result;
  }

  // The published version is 1.5.0 each time, above the shipped 1.4.0, so a stored 1.5.0 proves
  // that an update went through.
  void Publish(std::vector<BundleInfoData> bundles) {
    server.Serve("/root.bytes", Json::Write(BundleAllInfo{"1.5.0", std::move(bundles)}));
  }

  std::optional<std::string> StoredVersion() const {
    return UpdateUtils::Instance().ParseRootVersion(Files::Read(kept / "root.bytes").value_or(""));
  }

  // The two fallback texts keep apart a callback that did not come ("no answer") and one that came
  // without an asset ("null").
  std::string LoadText(const std::string& bundle, const std::string& name, AssetType type = AssetType::Text) {
    std::string text = "no answer";
    manager.LoadResource(bundle, name, type, [&](const auto& asset) { text = asset ? asset->bytes : "null"; });
    Settle();
    return text;
  }

  // These members are initialised in this order and before the constructor's body runs, which
  // already uses them. The folders are built from root, so root has to stay first.
  const std::filesystem::path root = host.device.info.dataFolder;
  const std::filesystem::path shipped = root / "shipped/StreamingAssets/ab";
  const std::filesystem::path kept = root / "StreamingAssets/ab";
  const std::string oldConfig = ZipBytes({{"tables/cars.csv", "old cars"}, {"tables/toys.csv", "old toys"}});
  const std::string newConfig = ZipBytes({{"tables/cars.csv", "new cars"}});
  AssetBundleManager& manager = AssetBundleManager::Instance();
};

TEST_F(Bundles, InitNeedsAManifestAndThenAnswersAtOnce) {
  int answers = 0;
  std::filesystem::remove(shipped / "ab");
  manager.Init([&] { ++answers; });
  Settle();
  EXPECT_EQ(answers, 0);

  Files::Replace(shipped / "ab", ManifestOf("shipped"));
  manager.Init([&] { ++answers; });
  Settle();
  // With the manifest file gone, the third Init can only answer from what the second one loaded.
  // No Settle follows it, so the answer has to come within the call.
  std::filesystem::remove(shipped / "ab");
  manager.Init([&] { ++answers; });
  EXPECT_EQ(answers, 2);
  EXPECT_THAT(manager.mAssetBundleManifest().value().AllAssetBundles, ElementsAre("shipped"));
}

TEST_F(Bundles, AssetsAreFoundByNameAndTypeAndAMissingOneIsNull) {
  EXPECT_EQ(LoadText("config", "toys"), "old toys");
  // An empty name gives the bundle's first asset.
  EXPECT_EQ(LoadText("config", ""), "old cars");
  EXPECT_EQ(LoadText("config", "toys", AssetType::Texture), "null");
  // Each of the three loads above counts as a reference, even the one that found no texture.
  EXPECT_EQ(manager.GetLoadedAssetBundle("config")->referencedCount, 3);
  EXPECT_EQ(LoadText("music", "tune"), "null");
  // This path leads back to the very same bundle, but a name that climbs out of the folder is
  // refused wherever it ends.
  EXPECT_EQ(LoadText("../ab/config", "toys"), "null");

  std::vector<size_t> tablesAtCallback;
  Bean::InitAllTables([&](bool) { tablesAtCallback.push_back(Bean::AllConfigDic().size()); });
  Settle();
  // The callback comes once, and both tables are already in place by then.
  EXPECT_THAT(tablesAtCallback, ElementsAre(2));
  EXPECT_EQ(Bean::AllConfigDic().at("cars")->bytes, "old cars");
}

TEST_F(Bundles, AnAndroidPackageServesItsOwnBundles) {
  Files::Replace(root / "package", ZipBytes({{"assets/ab/config", newConfig}}));
  host.resources = Resources(root / "package");
  host.device.info.platform = DevicePlatform::Android;
  EXPECT_EQ(LoadText("config", "cars"), "new cars");
}

TEST_F(Bundles, OnlyANewerShippedVersionReplacesThePersistentFolder) {
  // A stored 9.3.0 gives way to the shipped 1.4.0 although its number is higher, while 1.4.9 and
  // 1.10.0 stay. The last pair needs the parts compared as numbers, as 1.10.0 sorts before 1.4.0
  // when taken as text.
  for (const auto& [before, after] : {std::pair{"9.3.0", "1.4.0"}, {"1.4.9", "1.4.9"}, {"1.10.0", "1.10.0"}}) {
    Files::Replace(kept / "root.bytes", Json::Write(BundleAllInfo{.ver = before}));
    Files::Replace(kept / "config", newConfig);
    EXPECT_EQ(Check(AssetUpdateType::UPDATE_NONE), true);
    EXPECT_EQ(manager.Version(), after);
    EXPECT_EQ(StoredVersion(), after);
    // The bundle goes or stays together with its version file. One side becomes a string_view so
    // that the texts are compared and not the pointers.
    EXPECT_EQ(exists(kept / "config"), std::string_view(before) == after);
  }
  // UPDATE_NONE settles the local folders without a single request.
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST_F(Bundles, AnUpdateFetchesWhatDiffersAndItsBundlesWin) {
  server.Serve("/config", newConfig);
  server.Serve("/extra/music", oldConfig);
  std::vector published{Entry("config", newConfig), Entry("extra/music", oldConfig)};
  Publish(published);
  EXPECT_EQ(Check(), true);
  EXPECT_THAT(server.Requests(), ElementsAre("/ab", "/root.bytes", "/config", "/extra/music"));
  EXPECT_EQ(StoredVersion(), "1.5.0");
  EXPECT_THAT(manager.mAssetBundleManifest().value().AllAssetBundles, ElementsAre("served"));
  EXPECT_EQ(LoadText("config", "cars"), "new cars");

  // The hash is the same but for upper case, so the second check must not fetch the bundle again.
  for (char& digit : published[0].Hash) digit = static_cast<char>(std::toupper(digit));
  Publish(published);
  EXPECT_EQ(Check(), true);
  EXPECT_EQ(std::ranges::count(server.Requests(), "/config"), 1);
}

TEST_F(Bundles, ABadBundleIsTriedThreeTimesAndReplacesNothing) {
  Files::Replace(kept / "config", oldConfig);
  const auto expectGivingUp = [this](const BundleInfoData& promised) {
    // The requests add up over the whole test, so each case counts from where it starts.
    const auto before = std::ranges::count(server.Requests(), "/config");
    Publish({promised});
    EXPECT_EQ(Check(), false);
    EXPECT_EQ(std::ranges::count(server.Requests(), "/config") - before, 3);
    EXPECT_EQ(Files::Read(kept / "config"), oldConfig);
    EXPECT_EQ(StoredVersion(), "1.4.0");
  };
  const BundleInfoData good = Entry("config", newConfig);
  expectGivingUp(good);  // Not found.
  server.ServeRaw("/config", CutOff(newConfig));
  expectGivingUp(good);
  server.Serve("/config", newConfig);
  // The remaining cases get a complete answer from the server that breaks one promise each: the
  // size is off by one, then the hash belongs to another file. In the last case both match, but
  // the bytes are no zip archive.
  expectGivingUp({"config", good.Hash, good.Size + 1});
  expectGivingUp({"config", Entry("", "other").Hash, good.Size});
  server.Serve("/config", "no zip");
  expectGivingUp(Entry("config", "no zip"));
}

TEST_F(Bundles, TheStoredBundlesChangeOnlyOnceEveryNewOneIsIn) {
  Files::Replace(kept / "config", oldConfig);
  Files::Replace(kept / "extra/kept", "unchanged");
  Files::Replace(kept / "root.bytes",
                 Json::Write(BundleAllInfo{"1.4.0", {Entry("config", oldConfig), Entry("extra/kept", "unchanged")}}));
  server.Serve("/config", newConfig);
  // The server has no music yet, so the update fails after config could be fetched. The bundle
  // extra/kept is not served either, but it matches the stored record and needs no download.
  Publish({Entry("config", newConfig), Entry("music", oldConfig), Entry("extra/kept", "unchanged")});
  EXPECT_EQ(Check(), false);
  EXPECT_EQ(Files::Read(kept / "config"), oldConfig) << "the old version file still describes it";
  EXPECT_FALSE(exists(kept / "music"));
  EXPECT_EQ(StoredVersion(), "1.4.0");

  server.Serve("/music", oldConfig);
  EXPECT_EQ(Check(), true);
  EXPECT_EQ(Files::Read(kept / "config"), newConfig);
  EXPECT_EQ(Files::Read(kept / "music"), oldConfig);
  EXPECT_EQ(Files::Read(kept / "extra/kept"), "unchanged");
  EXPECT_EQ(StoredVersion(), "1.5.0");
  // These are the entries of the root folder. A staging folder left behind there would make a
  // third.
  EXPECT_THAT(std::vector(std::filesystem::directory_iterator(kept.parent_path().parent_path()), {}),
              testing::SizeIs(2))
      << "the shipped folder and the stored one, with nothing left of the download";
}

TEST_F(Bundles, WhatAStoppedUpdateGatheredIsNotTakenIntoTheNextOne) {
  Files::Replace(kept / "config", oldConfig);
  Files::Replace(kept / "root.bytes", Json::Write(BundleAllInfo{"1.4.0", {Entry("config", oldConfig)}}));
  const std::filesystem::path staging = BundlePlaces::StagingFolder();
  Files::Replace(staging / "config", newConfig);  // A whole bundle of an update that the player's kill stopped.
  Files::Replace(staging / "music", "half");
  server.Serve("/extra", newConfig);
  // The published config is the old one, which is stored already, and the server does not have it.
  // The new version left in the staging folder must neither replace it nor be moved along with
  // extra.
  Publish({Entry("config", oldConfig), Entry("extra", newConfig)});
  EXPECT_EQ(Check(), true);
  EXPECT_EQ(Files::Read(kept / "config"), oldConfig) << "the record names the old one";
  EXPECT_EQ(Files::Read(kept / "extra"), newConfig);
  EXPECT_FALSE(exists(kept / "music"));
  EXPECT_FALSE(exists(staging));
}

TEST_F(Bundles, AStoredVersionFileThatCannotBeReadCountsAsMissing) {
  Files::Replace(kept / "config", newConfig);
  // The texts are empty, broken JSON, and sound JSON with a version that is no number.
  for (const char* text : {"", "{", R"({"ver":"seven"})"}) {
    Files::Replace(kept / "root.bytes", text);
    EXPECT_EQ(Check(AssetUpdateType::UPDATE_NONE), true) << text;
    EXPECT_EQ(manager.Version(), "1.4.0");
    EXPECT_EQ(StoredVersion(), "1.4.0");
  }
  EXPECT_FALSE(exists(kept / "config")) << "no record said what it was";
}

TEST_F(Bundles, ANameThatLeavesTheFolderOrTakesTheVersionFileIsRefused) {
  // The names climb out directly or by way of a folder, start at the root, use a backslash, are
  // empty, end in a slash, or would overwrite the version file.
  for (const std::string name : {"../out", "a/../../out", "/out", "a\\out", "", "a/", "root.bytes"}) {
    Publish({Entry(name, newConfig)});
    EXPECT_EQ(Check(), false) << name;
  }
  // Two requests for each of the seven names mean that the refusal comes before a download of the
  // bundle is tried.
  EXPECT_EQ(server.Requests().size(), 7U * 2);  // The manifest and the version file alone.
  EXPECT_EQ(StoredVersion(), "1.4.0");
}

TEST_F(Bundles, AServerThatIsDamagedSilentOrNoWebAddressEndsTheCheckWithoutAnAnswer) {
  for (const char* text : {"<html>", R"({"ver":"seven"})"}) {
    server.Serve("/root.bytes", text);
    EXPECT_EQ(Check(), std::nullopt);
  }
  // The fixture's huge limit would keep the check waiting on a server that stays silent, so it is
  // lowered here.
  manager.TimeOut = 10;
  for (const char* file : {"/root.bytes", "/ab"}) {
    server.ServeRaw(file, "");
    EXPECT_EQ(Check(), std::nullopt);
  }
  // This is a local folder, not a web address.
  manager.serverURL = BundlePlaces::Streaming("");
  EXPECT_EQ(Check(), std::nullopt);
  EXPECT_EQ(StoredVersion(), "1.4.0");
}

TEST_F(Bundles, FilesAndKeysThatCannotBeReadGiveNothing) {
  const UpdateUtils& utils = UpdateUtils::Instance();
  Files::Replace(root / "empty", "");
  EXPECT_EQ(utils.ReadFile(root / "empty").error,
            "read file failed, empty: " + (root / "empty").string() + ", expect size: 0");
  EXPECT_THAT(utils.ReadFile("missing").error, testing::StartsWith("read file[missing] failed:"));
  EXPECT_EQ(utils.ReadTextFile(shipped / "config"), oldConfig);
  // A version given as a number instead of a string does not count either.
  for (const char* text : {"", "[]", "{}", R"({"ver":3})"}) EXPECT_EQ(utils.ParseRootVersion(text), std::nullopt);
}

}  // namespace
}  // namespace seafront
