// What an animator plays: states made of keyed tracks and timed events. docs/animation.md shows how they are written.
#pragma once

#include <algorithm>

#include "engine/animation/ease.h"
#include "engine/content/codec.h"
#include "engine/core/time.h"

namespace engine {

/// Keys in order of time. Before the first and after the last, the value holds.
template <class T>
struct Curve {
  struct Key {
    float time = 0;
    T value{};
    Ease ease = Ease::Smooth;  ///< Of the way from the key before to this one.
  };
  std::vector<Key> keys;

  explicit operator bool() const { return !keys.empty(); }
  float Length() const { return keys.empty() ? 0 : keys.back().time; }

  /// The value of the last key that `time` has reached. Needs a key.
  const T& Held(float time) const { return keys[std::max<size_t>(Reached(time), 1) - 1].value; }

  /// Needs a key.
  T At(float time) const {
    const size_t next = Reached(time);
    if (next == 0 || next == keys.size()) return Held(time);
    const Key &from = keys[next - 1], &to = keys[next];
    return Lerp(from.value, to.value, Evaluate(to.ease, (time - from.time) / (to.time - from.time)));
  }

 private:
  size_t Reached(float time) const {
    size_t count = 0;
    while (count < keys.size() && Time::Reached(time, keys[count].time)) ++count;
    return count;
  }
};

/// `[[time, value], [time, value, ease], ...]`, or one value that holds throughout.
template <class T>
struct Codec<Curve<T>> : PlainCodec<Curve<T>> {
  static void Read(const Node& node, Curve<T>& out, Reader& reader) {
    out.keys.clear();
    if (node.IsNull()) return;
    if (!node.IsList() || node.items.empty() || !node.items[0].IsList()) {
      return Codec<T>::Read(node, out.keys.emplace_back().value, reader);
    }
    for (const Node& item : node.items) {
      if (!item.IsList() || item.items.size() < 2 || item.items.size() > 3) {
        item.Fail("expected a key: [time, value] or [time, value, ease]");
      }
      typename Curve<T>::Key key;
      Codec<float>::Read(item.items[0], key.time, reader);
      if (key.time < out.Length()) item.Fail("keys must be in order of time, from 0");
      Codec<T>::Read(item.items[1], key.value, reader);
      if (item.items.size() == 3) Codec<Ease>::Read(item.items[2], key.ease, reader);
      out.keys.push_back(std::move(key));
    }
  }
};

/// The curves that one state plays on one object.
struct AnimationTrack {
  static void Describe(Schema<AnimationTrack>& schema);
  float Length() const;

  std::optional<ObjectRef> target;  ///< Unset: the animator's own object.
  Curve<Vec2> at, offset, scale, size;
  Curve<float> x, y, rotate, alpha, fill;
  Curve<Color> tint;
  Curve<SpriteRef> sprite;
  Curve<bool> active;
};

struct AnimationEvent {
  static void Describe(Schema<AnimationEvent>& schema);

  float at = 0;
  SceneEvent call;
};

struct AnimationState {
  static void Describe(Schema<AnimationState>& schema);
  /// `length`, or else the time of the last key or event.
  float Length() const;

  std::optional<float> length;
  float speed = 1;
  bool loop = false;
  std::string next;  ///< The state that follows when this one ends.
  List<AnimationTrack> tracks;
  List<AnimationEvent> events;
};

}  // namespace engine
