// A particle effect: steam, crumbs, drops, stars. It draws in its object's place in the tree, and runs on game time.
#pragma once

#include "engine/content/codec.h"
#include "engine/ui/graphic.h"

namespace engine {

class Particles : public Graphic {
 public:
  static constexpr int kMaxParticles = 400;

  static void Describe(Schema<Particles>& schema);

  /// Emits `burst` late in the frame, wherever the object is by then, and `rate` a second for `duration`.
  /// Does nothing on an inactive object.
  void Play();
  /// Moves its object to `place`, activates it and plays.
  void PlayAt(ObjectRef place);
  /// Emits no more; those in the air live out their time. (Deactivation removes them.)
  void Stop();
  /// That many at once, whether or not it plays or `emission` is on.
  void Emit(int count);
  void SetEmission(bool value) { emission = value; }

  /// Emitting, or with particles in the air.
  bool IsPlaying() const { return emitting || !live.empty(); }
  int Count() const { return static_cast<int>(live.size()); }

  void BuildMesh(Mesh& mesh) const override;

  // A Vec2 below that is not a place is a range, [least, most]. Lengths are in stage units, angles in degrees.

  List<SpriteRef> sprites;  ///< Each particle takes one at random (a disc when there are none),
  List<Color> colours;      ///< and one of these, times the graphic's own colour.

  float rate = 0;
  int burst = 0;
  float duration = 1;
  bool loop = false;
  bool playOnStart = true;  ///< Each time that it is enabled or activated.
  bool emission = true;     ///< While off, playing emits nothing.
  bool world = true;        ///< Particles stay behind when the object moves, and fall down the screen.

  Vec2 area{0, 0};  ///< The size of the box that they start in.
  Vec2 speed{100, 200};
  Vec2 angle{0, 360};  ///< 90 is up.
  Vec2 size{20, 30};   ///< The sprite's longer side.
  Vec2 lifetime{0.6F, 1};
  Vec2 spin{0, 0};    ///< Per second. Spinning particles start at any angle.
  float gravity = 0;  ///< Downwards.
  float drag = 0;     ///< Slows it: 1 leaves about a third of its speed after a second.
  float grow = 1;     ///< Its size at the end, over that at the start.
  float fade = 0.3F;  ///< The last share of its life, over which it fades out.

 private:
  struct Particle {
    SpriteRef sprite;
    Color colour;
    Vec2 position, velocity;
    float size, rotation, spin, age, lifetime;
  };

  void OnEnabled() override;
  void OnLateFrame() override;
  void OnDisabled() override;

  /// From the object's space to the one that the particles live in, which is in stage units too.
  Affine FromLocal() const;

  std::vector<Particle> live;
  bool emitting = false, burstIsDue = false;
  float time = 0;
  float owed = 0;  ///< The fraction of a particle that the rate has not yet made whole.
};

}  // namespace engine
