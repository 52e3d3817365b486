#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/net/Download.h"

namespace seafront {

/// Fetches files from the network without holding up the frame.
class Downloader {
 public:
  static constexpr std::chrono::seconds kDefaultTimeOut{60};

  virtual ~Downloader() = default;

  /// Starts a GET request. An address that is not http or https, an error status, a body of unreasonable size and
  /// running out of time all end as a failed download; files on the device are read directly instead.
  virtual std::shared_ptr<const Download> Get(const std::string& url,
                                              std::chrono::milliseconds timeOut = kDefaultTimeOut) = 0;
  /// Moves the transfers on. For the frame loop alone.
  virtual void Poll() = 0;
};

}  // namespace seafront
