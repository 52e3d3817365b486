#pragma once

#include <memory>

#include "platform/net/Downloader.h"

namespace seafront {

/// The downloader that really reaches the network. It costs nothing until its first request.
class HttpDownloader final : public Downloader {
 public:
  static constexpr size_t kDefaultLargestBody = 128 << 20;

  explicit HttpDownloader(size_t largestBody = kDefaultLargestBody);
  ~HttpDownloader() override;

  std::shared_ptr<const Download> Get(const std::string& url,
                                      std::chrono::milliseconds timeOut = kDefaultTimeOut) override;
  void Poll() override;

 private:
  struct Session;

  size_t largestBody;
  std::unique_ptr<Session> session;
};

}  // namespace seafront
