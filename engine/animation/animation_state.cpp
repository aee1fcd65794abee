/*
 * Declares which fields content may set on tracks, events and states, and works out how long each
 * lasts.
 */
#include "engine/animation/animation_state.h"

#include "engine/content/schema.h"

namespace engine {

void AnimationTrack::Describe(Schema<AnimationTrack>& schema) {
  schema.Optional(MEMBER(target), MEMBER(at), MEMBER(x), MEMBER(y), MEMBER(offset), MEMBER(scale), MEMBER(rotate),
                  MEMBER(size), MEMBER(alpha), MEMBER(tint), MEMBER(fill), MEMBER(sprite), MEMBER(active));
}

// A curve without keys counts as 0. A curve added to the struct must be listed here too, or its
// keys will not lengthen the state.
float AnimationTrack::Length() const {
  return std::max({at.Length(), x.Length(), y.Length(), offset.Length(), scale.Length(), rotate.Length(), size.Length(),
                   alpha.Length(), tint.Length(), fill.Length(), sprite.Length(), active.Length()});
}

void AnimationEvent::Describe(Schema<AnimationEvent>& schema) { schema.Required(MEMBER(at)).Optional(MEMBER(call)); }

void AnimationState::Describe(Schema<AnimationState>& schema) {
  schema.Optional(MEMBER(length), MEMBER(speed), MEMBER(loop), MEMBER(next), MEMBER(tracks), MEMBER(events));
}

// A given length wins even over later keys. Without one, tracks ending at 0.5 and 0.8 and an event
// at 1.2 make 1.2.
float AnimationState::Length() const {
  if (length) return *length;
  float last = 0;
  for (const AnimationTrack& track : tracks) last = std::max(last, track.Length());
  for (const AnimationEvent& event : events) last = std::max(last, event.at);
  return last;
}

}  // namespace engine
