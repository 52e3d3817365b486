/*
 * Runs HttpDownloader against a server on the same machine and ZipArchive against archives built
 * in memory. Failures of a download arrive in its error field, those of an archive as an empty
 * result, so neither is expected to throw.
 */
#include <gtest/gtest.h>

#include "platform/net/HttpDownloader.h"
#include "platform/net/ZipArchive.h"
#include "support/doubles/LoopbackServer.h"
#include "support/doubles/ZipBytes.h"

namespace seafront {
namespace {

using namespace std::chrono_literals;

class Downloads : public testing::Test {
 protected:
  Download Fetch(const std::string& url, std::chrono::milliseconds timeOut = 20s) {
    const auto download = downloader.Get(url, timeOut);
    // The loop ends on the done flag alone, so a failure or a time-out has to set it too.
    for (; !download->done; std::this_thread::sleep_for(1ms)) downloader.Poll();
    return *download;
  }

  LoopbackServer server;
  // The limit in bytes for one body; the 1001 bytes of /huge are one too many.
  HttpDownloader downloader{1000};
};

TEST_F(Downloads, DeliverTheBodyThroughARedirect) {
  // The length is given because the text holds a zero byte, where a plain C string would end.
  const std::string body("bi\0nary", 7);
  server.Serve("/file", body);
  server.ServeRaw("/moved", "HTTP/1.0 302 Found\r\nLocation: /file\r\n\r\n");
  const Download download = Fetch(server.Url("/moved"));
  EXPECT_TRUE(download.Succeeded());
  EXPECT_EQ(download.bytes, body);
  EXPECT_EQ(download.progress, 1);
}

TEST_F(Downloads, FailWithoutBytesOrFullProgress) {
  server.Serve("/huge", std::string(1001, 'x'));
  // Promises ten bytes and sends four.
  server.ServeRaw("/cut", "HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
  server.ServeRaw("/local", "HTTP/1.0 302 Found\r\nLocation: file:///etc/hostname\r\n\r\n");
  server.ServeRaw("/silent", "");
  for (const std::string& url : {server.Url("/missing"), server.Url("/huge"), server.Url("/cut"), server.Url("/local"),
                                 server.Url("/silent"), std::string("file:///etc/hostname"), std::string()}) {
    const Download download = Fetch(url, 300ms);
    EXPECT_TRUE(download.error) << url;
    EXPECT_EQ(download.bytes, "") << url;
    EXPECT_LT(download.progress, 1) << url;
  }
}

TEST_F(Downloads, AreAbandonedWhenNobodyHoldsThem) {
  server.Serve("/file", "text");
  // The returned handle is dropped at once, so the request must never reach the server.
  downloader.Get(server.Url("/unwanted"));
  EXPECT_TRUE(Fetch(server.Url("/file")).Succeeded());
  EXPECT_EQ(server.Requests(), std::vector<std::string>{"/file"});
}

TEST(ZipArchives, YieldTheirFilesInOrder) {
  // The folder entry is skipped while the empty file is kept, which leaves two entries.
  const auto archive = ZipArchive::Read(ZipBytes({{"tables/", ""}, {"tables/b.csv", "1,2"}, {"a.txt", ""}}));
  ASSERT_TRUE(archive);
  ASSERT_EQ(archive->entries.size(), 2);
  EXPECT_EQ(archive->entries[0].name, "tables/b.csv");
  EXPECT_EQ(archive->entries[0].content, "1,2");
  EXPECT_EQ(archive->entries[1].name, "a.txt");
}

TEST(ZipArchives, AreRefusedWhenDamagedOrTooLarge) {
  const std::string good = ZipBytes({{"a", "first"}, {"b", "second"}});
  std::string altered = good;
  // Changes one content byte, so the entry no longer matches its checksum.
  altered[altered.find("second")] = 'S';
  for (const std::string& bad : {std::string(), std::string("no archive"), good.substr(0, 60), altered}) {
    EXPECT_FALSE(ZipArchive::Read(bad));
  }
  // The limit counts the unpacked content of all entries together: 5 + 6 = 11 bytes.
  EXPECT_FALSE(ZipArchive::Read(good, 10));
  EXPECT_TRUE(ZipArchive::Read(good, 11));
}

}  // namespace
}  // namespace seafront
