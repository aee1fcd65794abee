// Plays named states, one at a time, on its object and on others.
//
// The `start` state plays afresh whenever the object is activated. A disabled animator freezes, and goes on when it is
// enabled again, as it does while its object is out of sight. A state that has ended writes nothing more.
#pragma once

#include "engine/animation/animation_state.h"

namespace engine {

class Animator : public Component {
 public:
  static void Describe(Schema<Animator>& schema);

  /// From its start, showing its first pose at once. An unknown state is an error in the log.
  void Play(std::string_view state);
  /// Plays the state that `triggers` gives for it, or else the state of that name.
  void SetTrigger(std::string_view trigger);
  /// A change plays the flag's `on` or `off` state. Flags start false.
  void SetBool(std::string_view flag, bool value);
  bool GetBool(std::string_view flag) const;

  /// In seconds at the state's own speed; nothing when there is no such state.
  std::optional<float> Length(std::string_view state) const;
  /// `start`, or else the first state; empty when there are none.
  std::string_view DefaultState() const;
  /// Also once it has ended; empty before any has played.
  std::string_view CurrentState() const;
  /// A state is under way, if perhaps frozen.
  bool IsPlaying() const { return playing; }

  struct Flag {
    static void Describe(Schema<Flag>& schema);
    std::string on, off;
  };

  Named<AnimationState> states;
  std::string start;
  Named<std::string> triggers;
  Named<Flag> flags;
  float speed = 1;

 private:
  /// Where an object stood before an `offset` curve moved it.
  struct Rest {
    ObjectRef object;
    Vec2 position, written;
  };

  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;

  std::string Fault() const;
  void Pose(const AnimationState& state);
  void Apply(const AnimationTrack& track, Object& target);
  void Offset(Object& target, Vec2 offset);
  bool RaiseEvents(const AnimationState& state, float from, float to);

  int current = -1;
  bool playing = false;
  bool justBegun = false;
  float time = 0;
  float currentLength = 0;  ///< Of the state that plays, taken when it began: a step would otherwise ask every curve.
  int changes = 0;          ///< Tells a frame's work that a listener has played another state meanwhile.
  List<std::string> raisedFlags;
  std::vector<Rest> rests;
};

}  // namespace engine
