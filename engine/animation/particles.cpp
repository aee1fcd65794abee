/*
 * Simulates short-lived sprites or discs and turns them into a mesh. Play only sets flags;
 * OnLateFrame moves the particles in the air, drops the expired and then lets Emit add new ones,
 * which therefore start unmoved. Emit maps positions through FromLocal into the space where
 * particles live, and BuildMesh maps them back, so the two must share that mapping.
 */
#include "engine/animation/particles.h"

#include "engine/content/schema.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

/// Apart from the app's generator, so that retouching an effect does not change what a seed plays.
struct Scatter : Random, RunState<Scatter> {
  using RunState<Scatter>::Get;
  float In(Vec2 range) { return Lerp(range.x, range.y, Float()); }
  template <class T>
  T OneOf(const List<T>& list) {
    return list.empty() ? T{} : list[Int(0, list.Count())];
  }
};

Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

void AddDisc(Mesh& mesh, Color colour) {
  constexpr int kCorners = 16;
  mesh.SetTexture(nullptr);
  const int centre = mesh.AddVertex({0, 0}, colour);
  for (int i = 0; i < kCorners; ++i) {
    mesh.AddVertex(Heading(360.F * i / kCorners) / 2.F, colour);
    // The remainder closes the fan: corner 15 joins back to corner 0.
    mesh.AddTriangle(centre, centre + 1 + i, centre + 1 + (i + 1) % kCorners);
  }
}

/// About the origin, with a longer side of 1.
void AddSprite(Mesh& mesh, const Sprite& sprite, Color colour) {
  const Vec2 size = sprite.size / std::max(sprite.size.x, sprite.size.y);
  // `drawn` is in shares of the sprite with y downwards, so y is flipped: a centre at 0.25 lies
  // 0.25 above the middle.
  const Vec2 centre{sprite.drawn.Centre().x - 0.5F, 0.5F - sprite.drawn.Centre().y};
  mesh.SetTexture(sprite.texture.get());
  mesh.AddQuad(Rect::Around(centre * size, sprite.drawn.Size() * size), colour, sprite.uv);
}

}  // namespace

void Particles::Describe(Schema<Particles>& schema) {
  Graphic::Describe(schema);
  schema
      .Optional(MEMBER(sprites), MEMBER(colours), MEMBER(rate), MEMBER(burst), MEMBER(duration), MEMBER(loop),
                MEMBER(playOnStart), MEMBER(emission), MEMBER(world), MEMBER(area), MEMBER(speed), MEMBER(angle),
                MEMBER(size), MEMBER(lifetime), MEMBER(spin), MEMBER(gravity), MEMBER(drag), MEMBER(grow), MEMBER(fade))
      .Methods(MEMBER(Play), MEMBER(PlayAt), MEMBER(Stop), MEMBER(Emit), MEMBER(SetEmission));
}

void Particles::Play() {
  if (!Owner()->IsActiveInHierarchy()) return;
  emitting = burstIsDue = true;
  time = owed = 0;
}

void Particles::PlayAt(ObjectRef place) {
  Owner()->SetPosition(place->Position());
  Owner()->SetActive(true);
  // Comes after activation, since Play returns at once on an inactive object. A second Play
  // through `playOnStart` does no harm: the burst is a flag, not a count.
  Play();
}

void Particles::Stop() { emitting = false; }

void Particles::Emit(int count) {
  if (count <= 0 || !Owner()->IsActiveInHierarchy()) return;
  Scatter& random = Scatter::Get();
  const Affine space = FromLocal();
  // One factor for both axes: scales of 2 and 8 give a determinant of 16, so sizes grow fourfold.
  // A mirrored space has a negative one.
  const float scale = std::sqrt(std::abs(space.Determinant()));
  for (count = std::min(count, kMaxParticles - Count()); count > 0; --count) {
    // Value-initialised, which is what sets `age` to 0; nothing below does.
    Particle& particle = live.emplace_back();
    particle.sprite = random.OneOf(sprites);
    particle.colour = random.OneOf(colours);
    particle.position = space.Apply(area * Vec2{random.Float(-0.5F, 0.5F), random.Float(-0.5F, 0.5F)});
    particle.velocity = space.Direction(Heading(random.In(angle)));
    // A statement of its own, because C++ leaves the order of two draws within one product open,
    // and a seed could then play differently.
    particle.velocity *= random.In(speed);
    particle.size = random.In(size) * scale;
    particle.spin = random.In(spin);
    particle.rotation = particle.spin != 0 ? random.Float(0, 360) : 0;
    // Never 0, as BuildMesh divides by it.
    particle.lifetime = std::max(random.In(lifetime), Time::kStep);
  }
}

Affine Particles::FromLocal() const {
  constexpr Affine kWorldToStage{{kStageUnitsPerWorldUnit, 0}, {0, kStageUnitsPerWorldUnit}};
  return world ? kWorldToStage * Owner()->LocalToWorld() : Affine{};
}

void Particles::OnEnabled() {
  if (playOnStart) Play();
}

void Particles::OnDisabled() {
  emitting = false;
  live.clear();
}

void Particles::OnLateFrame() {
  if (!IsPlaying()) return;
  const float step = Time::Delta();
  // Exponential, so that two half steps slow a particle exactly as much as one whole step.
  const float keptSpeed = std::exp(-drag * step);
  for (Particle& particle : live) {
    particle.age += step;
    particle.velocity = particle.velocity * keptSpeed - Vec2{0, gravity * step};
    particle.position += particle.velocity * step;
    particle.rotation += particle.spin * step;
  }
  std::erase_if(live, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!emitting) return;

  owed += rate * step;
  // At a rate of 25 and a step of 0.02, half a particle is owed each frame, so one appears every
  // second frame. The cap keeps a huge rate within the range of int.
  const int count = static_cast<int>(std::min<float>(owed, kMaxParticles));
  owed -= std::floor(owed);
  // Cleared even while `emission` is off, so a burst that falls then is lost, not postponed.
  const bool bursts = std::exchange(burstIsDue, false);
  if (emission) Emit(count + (bursts ? burst : 0));
  time += step;
  if (Time::Reached(time, duration)) {
    time = 0;
    emitting = burstIsDue = loop;
  }
}

void Particles::BuildMesh(Mesh& mesh) const {
  if (live.empty()) return;
  const Affine space = FromLocal();
  if (!space.IsInvertible()) return;
  for (const Particle& particle : live) {
    const float aged = particle.age / particle.lifetime;
    Color colour = particle.colour * color;
    // With a fade of 0.3, a particle at 0.85 of its life has half its alpha left.
    if (fade > 0) colour.a *= Clamp01((1 - aged) / fade);

    const size_t first = mesh.vertices.size();
    particle.sprite ? AddSprite(mesh, *particle.sprite, colour) : AddDisc(mesh, colour);
    const Vec2 across = Heading(particle.rotation) * (particle.size * Lerp(1.F, grow, aged));
    const Affine place{across, {-across.y, across.x}, particle.position};
    for (size_t i = first; i < mesh.vertices.size(); ++i) {
      // Back to the object's own space, which cancels its movement for particles that live in the
      // world. This needs the inverse, hence the early return above, for instance at a scale of 0.
      mesh.vertices[i].position = space.Unapply(place.Apply(mesh.vertices[i].position));
    }
  }
}

}  // namespace engine
