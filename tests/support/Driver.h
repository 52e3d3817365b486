#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"
#include "support/TestHost.h"

namespace seafront {

class Engine;

using namespace std::chrono_literals;

/// Plays a run as a player does: lets frames pass, touches the screen and reads it. What cannot be done throws.
///
/// Objects are named by paths: names joined by "/", each at any depth below the one before. "(Clone)" may be left out,
/// and "Row[2]" is the third active Row. Points are in design units from the screen's centre, y up.
class Driver {
 public:
  using Duration = std::chrono::duration<double>;

  virtual ~Driver() = default;

  /// Frames of a sixtieth of a second, by which the device's clock moves too.
  void Step(int frames = 1);
  void Wait(Duration time);
  void RunUntil(const std::function<bool()>& done, Duration limit = 30s,
                std::source_location caller = std::source_location::current());

  /// A real touch on the object's collider (else the first below it, else the nearest above). It scrolls the object's
  /// list to it first, and throws, saying why, when the object is inactive, off the screen or covered.
  void Tap(std::string_view path) { Tap(At(path)); }
  void Tap(Node& node) { TapAt(Reach(node)); }
  /// Taps, and waits for the window that this opens or closes.
  void Press(std::string_view path, Duration settle = 500ms);
  void Hold(std::string_view path, Duration time);
  /// Lets go while still moving, so lists and the map coast on.
  void Drag(std::string_view path, Vec2 by, Duration time = 300ms) { DragAt(Reach(At(path)), by, time); }
  /// Whether a finger could reach the object as the screen is now.
  static bool CanTap(std::string_view path);
  /// Drags the object's list until the object is in view.
  void ScrollTo(Node& node);

  // Touches on whatever is there.
  void TapAt(Vec2 point);
  void DragAt(Vec2 from, Vec2 by, Duration time = 300ms);
  /// Two fingers around `centre` whose distance grows by `change`; below zero they close.
  void Pinch(float change, Vec2 centre = {}, Duration time = 300ms);
  void Wheel(float notches, Vec2 point = {});
  /// Taps a text input, types and presses Enter.
  void Type(std::string_view path, std::string text);

  /// The first active match, else the first match; null when there is none.
  static Node* Find(std::string_view path);
  static Node& At(std::string_view path);
  /// How many active objects match.
  static size_t Count(std::string_view path);
  /// Whether the object exists, is active and is neither faded out nor scaled to nothing.
  static bool IsShown(std::string_view path);
  /// The text of the object's label, or of the first below it.
  static std::string TextOf(std::string_view path);
  static std::string SpriteOf(std::string_view path);
  static Vec2 ScreenPositionOf(std::string_view path);
  /// The labels on show over the map whose letters end up smaller than `least` design units, once they have shrunk to
  /// fit: each as its path, text and size.
  static std::vector<std::string> TextsSmallerThan(float least);

  /// Draws the scene with the real renderer into a PNG file.
  static void Screenshot(const std::filesystem::path& file, int width = 540);

  TestHost host;

 protected:
  virtual Engine& RunningEngine() = 0;

 private:
  Vec2 Reach(Node& node);
  /// Puts a finger down and moves it, without lifting it.
  void Stroke(Vec2 from, Vec2 by, Duration time);
  void Lift(Vec2 point);
};

}  // namespace seafront
