/*
 * Owns the outside world of a run and sorts captured log lines into errors and infos. AsHost hands
 * out pointers to its members, so it must outlive the runs.
 */
#include "support/TestHost.h"

#include <unistd.h>

#include <fmt/core.h>

namespace seafront {

TestHost::TestHost()
    : capture([this](Log::Level level, std::string_view line) {
        (level == Log::Level::Error ? errors : infos).emplace_back(line);
      }) {
  // The process id keeps test processes running side by side out of each other's folder.
  device.info.dataFolder = std::filesystem::temp_directory_path() / fmt::format("seafront-test-{}", getpid());
}

TestHost::~TestHost() {
  std::error_code ignored;
  std::filesystem::remove_all(device.info.dataFolder, ignored);
}

Host TestHost::AsHost() {
  return {
      .clock = &clock,
      .device = &device,
      .store = &store,
      .resources = &resources,
      .audio = &audio,
      .downloader = &downloader,
      .services = &services.all,
      .seed = seed,
      .screenSize = screenSize,
  };
}

bool TestHost::TakeError(std::string_view text) {
  // Forgets every error that contains the text, not just the first.
  return std::erase_if(errors, [&](const std::string& error) { return error.find(text) != std::string::npos; }) > 0;
}

}  // namespace seafront
