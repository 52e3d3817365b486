/*
 * Reads clips from a template and plays them by time. Bind fills the clip list, Begin makes one
 * clip current, and Animate moves the time on, shows the tracks and then fires the events that
 * have come due. The current clip and the queue are plain pointers into that list, so it must not
 * change once a clip plays or waits.
 */
#include "platform/animation/Animation.h"

#include "platform/base/Error.h"
#include "platform/base/Time.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/ParticleSystem.h"

namespace seafront {

void Animation::Play(std::string_view name) {
  const Clip& clip = Named(name);
  queue.clear();
  Begin(clip);
}

void Animation::PlayQueued(std::string_view name) { IsPlaying() ? queue.push_back(&Named(name)) : Play(name); }

void Animation::Stop() {
  current = nullptr;
  queue.clear();
}

Animation::Clip Animation::ReadClip(Fields& fields) {
  Clip clip;
  fields.Required("name", clip.name);
  fields.Optional("loop", clip.loop);
  fields.Each("Track", [&clip](Fields& track) { clip.tracks.push_back(ReadTrack(track, clip.length)); });
  fields.Each("Event", [&clip](Fields& event) { clip.events.push_back(ReadEvent(event)); });
  std::ranges::stable_sort(clip.events, {}, &Event::time);
  if (!clip.events.empty()) clip.length = std::max(clip.length, clip.events.back().time);
  // Read last, so that a written length replaces the one derived from the latest key or event.
  fields.Optional("length", clip.length);
  return clip;
}

Animation::Event Animation::ReadEvent(Fields& fields) {
  Event event{.action = fields.Callback("call")};
  fields.Required("time", event.time);
  if (event.action) return event;
  Ref<ParticleSystem> particles;
  fields.Required("particles", particles);
  event.action = [particles] { particles->Play(); };
  return event;
}

void Animation::Bind(Fields& fields) {
  fields.Each("Clip", [this](Fields& clip) { clips.push_back(ReadClip(clip)); });
  if (fields.Optional("play", automatic) && std::ranges::find(clips, automatic, &Clip::name) == clips.end()) {
    fields.Fail(fmt::format("there is no clip \"{}\"", automatic));
  }
}

void Animation::OnEnable() {
  if (!automatic.empty() && !IsPlaying()) Play(automatic);
}

void Animation::Animate() {
  if (current == nullptr) return;
  const Clip& clip = *current;
  // An event may restart this very clip, which a comparison of pointers would miss; the count of
  // starts shows it.
  const unsigned begunBefore = begun;
  time += Time::Delta();
  ShowTracks();
  while (current != nullptr && begun == begunBefore && nextEvent < clip.events.size() &&
         clip.events[nextEvent].time <= time) {
    // The index moves on before the action runs, so a Begin inside the action leaves it at 0.
    Object().Guard(clip.events[nextEvent++].action);
  }
  if (current == nullptr || begun != begunBefore || time < clip.length) return;

  if (!queue.empty()) {
    const Clip& next = *queue.front();
    queue.pop_front();
    Begin(next);
  } else if (clip.loop && clip.length > 0) {
    // With a length of 1, a time of 1.05 wraps to 0.05, and events up to there fire in the next
    // frame. A clip without length ends instead, since it gives nothing to divide by.
    time = std::fmod(time, clip.length);
    nextEvent = 0;
  } else {
    current = nullptr;
  }
}

const Animation::Clip& Animation::Named(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  if (found == clips.end()) Raise("{} has no clip \"{}\"", Object().Path(), name);
  return *found;
}

void Animation::Begin(const Clip& clip) {
  current = &clip;
  time = 0;
  nextEvent = 0;
  ++begun;
  ShowTracks();
}

void Animation::ShowTracks() const {
  const Clip& clip = *current;  // A track may switch this object off, which stops the clip.
  for (const Track& track : clip.tracks) track(std::min(time, clip.length));
}

}  // namespace seafront
