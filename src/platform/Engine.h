#pragma once

#include <string_view>

#include "platform/base/Runtime.h"
#include "platform/base/Time.h"

namespace seafront {

/// A run and its frame loop. A frame draws nothing: whoever owns a display draws the scene between frames.
class Engine {
 public:
  explicit Engine(const Host& host);
  ~Engine();

  /// Replaces all that is not persistent by the objects of a scene template.
  void LoadScene(std::string_view path);
  void Frame(float seconds = Time::kFrameStep);
  void SetFocus(bool focused);
  /// Runs the quit hooks and saves. Destroying the engine without this is the process being killed.
  void Quit();

 private:
  Runtime runtime;
  double unsteppedTime = 0;
};

}  // namespace seafront
