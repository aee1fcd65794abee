/*
 * Registers the engine's components with one registry: the UI and input groups through their own
 * functions, the animation and audio ones directly.
 */
#include "engine/ui/register.h"
#include "engine/animation/animator.h"
#include "engine/animation/box_trigger.h"
#include "engine/animation/particles.h"
#include "engine/animation/shine.h"
#include "engine/audio/audio_source.h"
#include "engine/content/registry.h"
#include "engine/input/pointer_events.h"

namespace engine {

void RegisterEngine(Registry& registry) {
  RegisterUi(registry);
  RegisterInput(registry);
  registry.Add<Animator, AudioSource, BoxTrigger, Particles, Shine>();
}

}  // namespace engine
