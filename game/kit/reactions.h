// Reactions that show, hide, clear, relay, count, wait and fade.
#pragma once

#include "engine/ui/image.h"
#include "game/kit/objective.h"

/// Switched on, it shows its object; it never hides it.
class ActivateReaction : public Reaction {
 private:
  void OnSwitched(bool active) override;
};

/// Shows and hides its object.
class DisplayReaction : public Reaction {
 private:
  void OnSwitched(bool active) override { Owner()->SetActive(active); }
};

/// Shows and hides another object.
class SetObjectState : public Reaction {
 public:
  static void Describe(Schema<SetObjectState>& schema);

 private:
  void OnSwitched(bool active) override;

  ObjectRef target;
};

/// Switched on, it destroys an object's children.
class CleanupReaction : public Reaction {
 public:
  static void Describe(Schema<CleanupReaction>& schema);

 private:
  void OnSwitched(bool active) override;

  ObjectRef _parent;  ///< Its own object when empty.
};

/// Raises an event for each state.
class ExecuteReaction : public Reaction {
 public:
  static void Describe(Schema<ExecuteReaction>& schema);

  SceneEvent OnActivated, OnDeactivated;

 private:
  void OnSwitched(bool active) override;
};

/// Passes its state on to its members.
class ReactionsGroup : public Reaction {
 public:
  static void Describe(Schema<ReactionsGroup>& schema);

 private:
  void OnSwitched(bool active) override;

  List<Ref<Reaction>> _reactions;
};

class CountReaction : public Reaction {
 public:
  static void Describe(Schema<CountReaction>& schema);

  /// Raises OnCompleted on reaching the target, and on every call after that.
  void AddCurrent();

  SceneEvent OnCompleted;

 private:
  int _target = 1;
  int _current = 0;
};

/// Raises OnComplete some time after each enabling, whatever its state.
class WaitReaction : public Reaction {
 public:
  static void Describe(Schema<WaitReaction>& schema);

  SceneEvent OnComplete;
  float WaitTime = 2;

 protected:
  void BeginWait();

  bool isCompleted = false;

 private:
  void OnEnabled() override { BeginWait(); }
};

/// Waits when it is enabled while switched on, and when it is activated before it has ever completed.
class ImprovedWaitReaction : public WaitReaction {
 public:
  void Activate() override;

 private:
  void OnEnabled() override;
};

/// Fades an image's colour while it is switched on. Past the end it raises `_onComplete` in every frame.
class FadeReaction : public Reaction {
 public:
  static void Describe(Schema<FadeReaction>& schema);

  SceneEvent _onComplete;

 private:
  void OnCreated() override;
  void OnFrame() override;

  bool _fadeIn = false;
  Ref<engine::Image> image;  ///< Its own when empty.
  int _speed = 1;
  float _alpha = 0;
};

/// Cross-fades an image's render alpha, on real time.
class NewFadeReaction : public Reaction {
 public:
  static void Describe(Schema<NewFadeReaction>& schema);

  void Show() { FadeTo(1); }
  void Hide() { FadeTo(0); }

 private:
  void OnCreated() override;
  void FadeTo(float alpha);

  Ref<engine::Image> _targetImage;  ///< Its own when empty.
  float _time = 1;
  bool _hideOnStart = false;
};
