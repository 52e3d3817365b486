#pragma once

namespace seafront {

/// Discards the standard error stream for as long as it lives. Libraries that probe for a device print pages about each
/// one they miss; the player should read only the game's own line on the outcome.
class BackendHush {
 public:
  BackendHush();
  ~BackendHush();
  BackendHush(const BackendHush&) = delete;
  BackendHush& operator=(const BackendHush&) = delete;

 private:
  int original;
};

}  // namespace seafront
