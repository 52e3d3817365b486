#pragma once

#include <functional>
#include <string_view>

namespace seafront {

/// The platform log. Lines go to the standard error stream unless a `Capture` is alive.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  /// Redirects the log for as long as it lives.
  class Capture {
   public:
    explicit Capture(Sink sink);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

   private:
    Sink previous;
  };

  static void Info(std::string_view line) { Write(Level::Info, line); }
  static void Warning(std::string_view line) { Write(Level::Warning, line); }
  static void Error(std::string_view line) { Write(Level::Error, line); }

 private:
  static void Write(Level level, std::string_view line);
};

}  // namespace seafront
