/*
 * Sends each line through one process-wide sink. A `Capture` swaps in its own and later restores
 * the one it found, so nested captures must end in reverse order.
 */
#include "platform/base/Log.h"

#include <array>
#include <cstdio>
#include <utility>

#include <fmt/core.h>

namespace seafront {
namespace {

Log::Sink& CurrentSink() {
  // Made on first use, so logging works even during static initialisation.
  static Log::Sink sink = [](Log::Level level, std::string_view line) {
    constexpr std::array kLevelNames{"info", "warning", "error"};
    std::fputs(fmt::format("[{}] {}\n", kLevelNames.at(static_cast<size_t>(level)), line).c_str(), stderr);
  };
  return sink;
}

}  // namespace

Log::Capture::Capture(Sink sink) : previous(std::exchange(CurrentSink(), std::move(sink))) {}

Log::Capture::~Capture() { CurrentSink() = std::move(previous); }

void Log::Write(Level level, std::string_view line) { CurrentSink()(level, line); }

}  // namespace seafront
