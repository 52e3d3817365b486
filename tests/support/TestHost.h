#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/net/HttpDownloader.h"
#include "platform/resources/Resources.h"
#include "support/doubles/MemoryStore.h"
#include "support/doubles/RecordingAudio.h"
#include "support/doubles/RecordingServices.h"

namespace seafront {

/// A clock that moves only when told to.
class SteppedClock final : public Clock {
 public:
  TimePoint UtcNow() const override { return std::chrono::floor<std::chrono::milliseconds>(now); }
  std::chrono::seconds LocalOffset(TimePoint /*moment*/) const override { return offset; }

  std::chrono::sys_time<std::chrono::nanoseconds> now =
      std::chrono::sys_days(std::chrono::year(2025) / 6 / 2) + std::chrono::hours(9);
  std::chrono::seconds offset{0};
};

/// A device that only notes what is asked of it.
class RecordingDevice final : public Device {
 public:
  const DeviceInfo& Info() const override { return info; }
  void CopyToClipboard(const std::string& text) override { clipboard = text; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void KeepScreenAwake() override { keptAwake = true; }

  DeviceInfo info{.model = "Test device", .country = "US", .applicationVersion = "2.3.0"};
  std::string clipboard;
  std::vector<std::string> openedUrls;
  bool keptAwake = false;
};

/// The world outside a run with no display, disk or network. It outlives the runs made over it, as a device does.
class TestHost {
 public:
  TestHost();
  ~TestHost();

  Host AsHost();

  /// Whether an error containing `text` was logged. Those errors then count as expected and are forgotten.
  bool TakeError(std::string_view text);

  SteppedClock clock;
  RecordingDevice device;
  RecordingAudio audio;
  HttpDownloader downloader;  ///< Give it the addresses of a `LoopbackServer`.
  RecordingServices services;
  MemoryStore store;
  Resources resources{Resources::ShippedFolder()};
  std::uint64_t seed = 1;
  Vec2 screenSize{1080, 1920};
  std::vector<std::string> errors;
  std::vector<std::string> infos;

 private:
  Log::Capture capture;
};

}  // namespace seafront
