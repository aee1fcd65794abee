/*
 * Play picks a state and shows its first pose. OnFrame then moves the time on, writes the pose,
 * raises the events just passed, and loops, stops or goes on to `next`. Triggers and flags are
 * other ways into Play. Poses and events can run outside code that calls back into the animator,
 * so Play and deactivation both raise `changes`, and work under way stops when it sees that number
 * move.
 */
#include "engine/animation/animator.h"

#include "engine/content/schema.h"
#include "engine/core/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {

void Animator::Flag::Describe(Schema<Flag>& schema) { schema.Optional(MEMBER(on), MEMBER(off)); }

void Animator::Describe(Schema<Animator>& schema) {
  schema.Optional(MEMBER(states), MEMBER(start), MEMBER(triggers), MEMBER(flags), MEMBER(speed))
      .Methods(MEMBER(Play), MEMBER(SetTrigger))
      .Check([](const Animator& self) { return self.Fault(); });
}

// Gathers every state name that `start`, triggers, flags and `next` refer to, then looks each up
// once the states themselves have been checked. An empty name means no state and passes.
std::string Animator::Fault() const {
  std::vector<std::string> names, used{start};
  for (const auto& [trigger, state] : triggers) used.push_back(state);
  for (const auto& [name, flag] : flags) used.insert(used.end(), {flag.on, flag.off});
  for (const auto& [name, state] : states) {
    names.push_back(name);
    used.push_back(state.next);
    if (state.speed <= 0 || state.Length() < 0) return fmt::format("'{}' needs a speed and a length above 0", name);
    for (const AnimationEvent& event : state.events) {
      if (event.at < 0 || event.at > state.Length()) return fmt::format("an event lies outside the state '{}'", name);
    }
    for (const AnimationTrack& track : state.tracks) {
      // Apply writes through the image or graphic without testing for it, so a track that needs
      // one is refused here.
      const ObjectRef target = track.target.value_or(Owner());
      if (target &&
          (((track.fill || track.sprite) && !target->Get<Image>()) || (track.tint && !target->Get<Graphic>()))) {
        return fmt::format("the state '{}' needs an image on '{}'", name, target->name);
      }
    }
  }
  for (const std::string& name : used) {
    if (name.empty() || states.Find(name)) continue;
    return fmt::format("unknown state '{}'; the nearest is '{}'", name, Nearest(name, names));
  }
  return {};
}

// Playing the current state again restarts it. While the animator is not enabled, the choice is
// only noted, and OnEnabled shows the pose later.
void Animator::Play(std::string_view state) {
  const auto found = std::ranges::find_if(states, [&](const auto& entry) { return entry.first == state; });
  if (found == states.end()) return Log::Error("{}: the animator has no state '{}'", Owner()->Path(), state);
  current = static_cast<int>(found - states.begin());
  currentLength = found->second.Length();
  playing = justBegun = true;
  time = 0;
  // Raised before Pose, so that a frame or pose that led to this call sees the change and writes
  // nothing more of the old state.
  ++changes;
  if (IsEnabled()) Pose(found->second);
}

void Animator::SetTrigger(std::string_view trigger) {
  const std::string* state = triggers.Find(trigger);
  Play(state ? *state : trigger);
}

void Animator::SetBool(std::string_view flag, bool value) {
  const Flag* leads = flags.Find(flag);
  if (!leads) return Log::Error("{}: the animator has no flag '{}'", Owner()->Path(), flag);
  // Setting a flag to the value it has does nothing, so a caller may repeat it each frame without
  // restarting the state.
  if (GetBool(flag) == value) return;
  // The flag changes before Play, whose pose may run hooks that read it.
  std::erase(raisedFlags, flag);
  if (value) raisedFlags.emplace_back(flag);
  if (const std::string& state = value ? leads->on : leads->off; !state.empty()) Play(state);
}

bool Animator::GetBool(std::string_view flag) const { return raisedFlags.Contains(std::string(flag)); }

std::optional<float> Animator::Length(std::string_view state) const {
  const AnimationState* found = states.Find(state);
  // A length of 2 at a state speed of 2 gives 1 second. The animator's own `speed` is not counted.
  return found ? std::optional(found->Length() / found->speed) : std::nullopt;
}

std::string_view Animator::DefaultState() const { return start.empty() && !states.empty() ? states[0].first : start; }

std::string_view Animator::CurrentState() const { return current < 0 ? std::string_view() : states[current].first; }

void Animator::OnEnabled() {
  // No state is current at first or after a deactivation, so `start` plays. Otherwise a frozen
  // state, or one chosen while disabled, is posed at its present time.
  if (current < 0 && !start.empty()) {
    Play(start);
  } else if (playing) {
    Pose(states[current].second);
  }
}

void Animator::OnDisabled() {
  if (Owner()->IsActiveInHierarchy()) return;  // Only disabled: it freezes.
  current = -1;
  playing = false;
  raisedFlags.clear();
  ++changes;
}

void Animator::OnFrame() {
  const float step = Time::Delta() * speed;
  if (!playing || step <= 0) return;
  const AnimationState& state = states[current].second;
  const float length = currentLength;
  // A state's first frame counts from -1, so that an event at time 0 is still raised.
  const float from = std::exchange(justBegun, false) ? -1 : time;
  const float to = time + step * state.speed;
  const bool ended = Time::Reached(to, length);
  // A loop of length 0 does not wrap, as fmod by 0 gives no number.
  const bool wraps = ended && state.loop && length > 0;
  const int change = changes;

  // With a length of 1, a loop that reaches 1.25 goes on from 0.25. The fmod also covers a step
  // longer than the whole loop.
  time = wraps ? std::fmod(std::max(0.F, to - length), length) : ended ? length : to;
  playing = !ended || state.loop;
  // The pose comes before the events, so listeners find the objects as they stand at the new time.
  Pose(state);
  if (changes != change || !RaiseEvents(state, from, ended ? length : to)) return;
  // The first call raised what was left up to the end; this one raises what lies between the
  // loop's start and the new time.
  if (wraps) RaiseEvents(state, -1, time);
  if (!playing && !state.next.empty()) Play(state.next);
}

/// Those after `from` and up to `to`. False once a listener has moved the animator on.
bool Animator::RaiseEvents(const AnimationState& state, float from, float to) {
  const int change = changes;
  for (const AnimationEvent& event : state.events) {
    // An event exactly at `to` is raised now and not again next frame, when that time has become
    // `from`.
    if (!Time::Reached(from, event.at) && Time::Reached(to, event.at)) event.call.Invoke();
    if (changes != change || !Life()) return false;
  }
  return true;
}

void Animator::Pose(const AnimationState& state) {
  const int change = changes;
  for (const AnimationTrack& track : state.tracks) {
    if (const ObjectRef target = track.target.value_or(Owner())) Apply(track, *target);
    if (changes != change) return;  // An `active` curve runs hooks, which may do anything.
  }
}

// The order matters: `x` and `y` each replace one axis of what `at` wrote, and `offset` adds to
// the result. `active` comes last because its hooks may do anything.
void Animator::Apply(const AnimationTrack& track, Object& target) {
  if (track.at) target.SetAnchoredPosition(track.at.At(time));
  if (track.x) target.SetAnchoredPosition({track.x.At(time), target.AnchoredPosition().y});
  if (track.y) target.SetAnchoredPosition({target.AnchoredPosition().x, track.y.At(time)});
  if (track.offset) Offset(target, track.offset.At(time));
  if (track.scale) target.SetLocalScale({track.scale.At(time), 1});
  if (track.rotate) target.SetLocalRotation({Vec2(target.LocalRotation()), track.rotate.At(time)});
  if (track.size) target.SetSize(track.size.At(time));
  if (track.alpha) {
    const Ref<CanvasGroup> group = target.visuals.group ? target.visuals.group : target.Add<CanvasGroup>();
    group->SetAlpha(Clamp01(track.alpha.At(time)));
  }
  if (track.tint) target.visuals.graphic->color = track.tint.At(time);
  if (track.fill) target.Get<Image>()->SetFill(track.fill.At(time));
  if (track.sprite) target.Get<Image>()->SetSprite(track.sprite.Held(time));
  if (track.active) target.SetActive(track.active.Held(time));
}

// Keeps offsets from piling up. From a rest of 100, an offset of 10 writes 110; next frame 110 is
// recognised as its own work, so an offset of 20 gives 120, not 130. Had something moved the
// object to 150, the result would be 170.
void Animator::Offset(Object& target, Vec2 offset) {
  const Vec2 now = target.AnchoredPosition();
  auto rest = std::ranges::find(rests, ObjectRef(&target), &Rest::object);
  if (rest == rests.end()) rest = rests.insert(rest, {&target, now, now});
  if (now != rest->written) rest->position = now;  // Something else has moved it: that is its new rest.
  target.SetAnchoredPosition(rest->position + offset);
  // Read back rather than computed, so that the next comparison is with what the object itself
  // reports.
  rest->written = target.AnchoredPosition();
}

}  // namespace engine
