/*
 * Builds the functions that move one property of one object along its keys. ReadTrack picks the
 * target type, value type and setter for a property, and MakeTrack parses the keys and wraps them
 * in a closure. Each call of that closure finds the value with ValueAt and passes it to the
 * setter, so a track holds no playing state and can be shown at any time, in any order.
 */
#include "platform/animation/Track.h"

#include <fmt/core.h>

#include "platform/animation/Curve.h"
#include "platform/templates/Fields.h"
#include "platform/widgets/Sprite.h"

namespace seafront {
namespace {

enum class TrackProperty { Position, X, Y, Scale, Rotation, Alpha, Size, Color, Fill, Active, Sprite };

template <class Value>
struct Key {
  float time = 0;
  Value value{};
  Curve curve;  // Of the way to this key.
};

/// "time: value @curve".
template <class Value>
bool ParseKey(std::string_view text, Key<Value>& key) {
  const size_t colon = text.find(':');
  const size_t at = text.find('@');
  // A missing '@' is npos, so the comparison holds whenever there is a colon; a missing colon, or
  // one after the '@', fails. "0.5: 10 @out" gives time 0.5, value 10 and the curve "out".
  return colon < at && ParseField(Trimmed(text.substr(0, colon)), key.time) &&
         ParseField(Trimmed(text.substr(0, at).substr(colon + 1)), key.value) &&
         (at == std::string_view::npos || ParseField(Trimmed(text.substr(at + 1)), key.curve));
}

template <class Value>
Value Between(const Value& from, const Value& to, float t) {
  if constexpr (std::is_same_v<Value, Color>) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
  } else if constexpr (std::is_same_v<Value, bool> || std::is_same_v<Value, std::string>) {
    // These cannot be blended, so the earlier value holds until the next key is reached, whatever
    // the curve.
    return from;
  } else {
    return Lerp(from, to, t);
  }
}

template <class Value>
Value ValueAt(const std::vector<Key<Value>>& keys, float time) {
  // Needs at least one key. The search takes the first key strictly later than the time, so the
  // divisor below is above zero even when keys share a time; of those, the last one counts. With
  // keys 1: 0 and 3: 10 on straight lines, time 2 gives a fraction of 0.5 and the value 5.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Value>::time);
  if (next == keys.begin()) return next->value;
  const auto previous = next - 1;
  if (next == keys.end()) return previous->value;
  const float fraction = (time - previous->time) / (next->time - previous->time);
  return Between(previous->value, next->value, next->curve.Evaluate(fraction));
}

template <class Target, class Value>
Track MakeTrack(Fields& fields, float& length, auto set) {
  Ref<Target> target;
  std::string text;
  fields.Required("target", target);
  fields.Required("keys", text);
  std::vector<Key<Value>> keys;
  for (const std::string_view key : Tokens(text, ";")) {
    if (!ParseKey(key, keys.emplace_back())) fields.Fail(fmt::format("\"{}\" is no key", key));
  }
  // Equal times pass and make the value jump. The emptiness test matters because the next line and
  // ValueAt both read a key.
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key<Value>::time)) fields.Fail("keys must be in time order");
  length = std::max(length, keys.back().time);
  return [target, keys = std::move(keys), set](float time) {
    // The invoke lets the setter be a free function such as SetX or a member function such as
    // Node::SetScale.
    if (target) std::invoke(set, *target, ValueAt(keys, time));
  };
}

// Keeps the other coordinate as it stands now, so that an X and a Y track can run on the same
// object.
void SetX(Node& node, float x) { node.SetPosition({x, node.Position().y}); }
void SetY(Node& node, float y) { node.SetPosition({node.Position().x, y}); }

}  // namespace

Track ReadTrack(Fields& fields, float& length) {
  auto property = TrackProperty::Position;
  fields.Required("property", property);
  switch (property) {
    case TrackProperty::X: return MakeTrack<Node, float>(fields, length, SetX);
    case TrackProperty::Y: return MakeTrack<Node, float>(fields, length, SetY);
    case TrackProperty::Scale: return MakeTrack<Node, Vec2>(fields, length, &Node::SetScale);
    case TrackProperty::Rotation: return MakeTrack<Node, float>(fields, length, &Node::SetRotation);
    case TrackProperty::Alpha: return MakeTrack<Node, float>(fields, length, &Node::SetAlpha);
    case TrackProperty::Active: return MakeTrack<Node, bool>(fields, length, &Node::SetActive);
    case TrackProperty::Size: return MakeTrack<Widget, Vec2>(fields, length, &Widget::SetSize);
    case TrackProperty::Color: return MakeTrack<Widget, Color>(fields, length, &Widget::SetTint);
    case TrackProperty::Fill: return MakeTrack<Sprite, float>(fields, length, &Sprite::SetFillAmount);
    case TrackProperty::Sprite: return MakeTrack<Sprite, std::string>(fields, length, &Sprite::SetSpriteName);
    case TrackProperty::Position: break;
  }
  return MakeTrack<Node, Vec2>(fields, length, &Node::SetPosition);
}

}  // namespace seafront
