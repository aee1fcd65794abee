/*
 * Keeps the running cameras in a list ordered by when they were enabled, so that disabling the
 * latest one makes Main fall back to the one enabled before it.
 */
#include "engine/ui/camera.h"

#include "engine/content/schema.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

struct Cameras : RunState<Cameras> {
  std::vector<Ref<Camera>> running;
};

}  // namespace

void Camera::Describe(Schema<Camera>& schema) { schema.Optional(MEMBER(background)); }

Ref<Camera> Camera::Main() {
  const std::vector<Ref<Camera>>& running = Cameras::Get().running;
  return running.empty() ? Ref<Camera>{} : running.back();
}

void Camera::OnEnabled() { Cameras::Get().running.emplace_back(this); }

void Camera::OnDisabled() { std::erase(Cameras::Get().running, Ref<Camera>(this)); }

}  // namespace engine
