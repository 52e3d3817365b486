#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Track.h"
#include "platform/scene/Component.h"

namespace seafront {

/// Plays the keyframed clips of its template, one at a time. It stops when its object is deactivated; the clip named
/// by `play` starts whenever the object is activated.
class Animation final : public Component {
 public:
  /// Starts the clip from its beginning and forgets the queue; raises when there is no such clip.
  void Play(std::string_view name);
  /// Plays the clip after those that play or wait now.
  void PlayQueued(std::string_view name);
  /// Leaves everything as it stands.
  void Stop();
  bool IsPlaying() const { return current != nullptr; }
  bool IsPlaying(std::string_view name) const { return IsPlaying() && current->name == name; }

 private:
  struct Event {
    float time = 0;
    std::function<void()> action;
  };
  struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  // In time order.
  };

  static Clip ReadClip(Fields& fields);
  static Event ReadEvent(Fields& fields);

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Animate() override;
  const Clip& Named(std::string_view name) const;
  void Begin(const Clip& clip);
  void ShowTracks() const;

  std::vector<Clip> clips;
  std::string automatic;
  const Clip* current = nullptr;
  std::deque<const Clip*> queue;
  float time = 0;
  size_t nextEvent = 0;
  unsigned begun = 0;  // Counts the starts, to notice that an event has started a clip.
};

}  // namespace seafront
