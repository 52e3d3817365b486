#pragma once

namespace seafront::inline FastThrough {

/// The buff during which cars pay at the booths without waiting. Nothing of it is saved.
class FastThroughManager {
 public:
  void Init() { isInit = true; }
  void Start() { isStart = true; }
  /// The one-second tick.
  void UpdateShowState();
  /// Turns the buff on for its full time.
  void FireBuff();

  /// Whether the buff is on.
  bool OpenBufferTimer() const { return openBufferTimer; }
  /// The seconds left while it is.
  int FunctionDuration() const { return functionDuration; }

 private:
  void Switch(bool on);

  bool isInit = false;
  bool isStart = false;
  int functionDuration = 0;
  bool openBufferTimer = false;
};

}  // namespace seafront::inline FastThrough
