/*
 * Turns the watched object's x scale into a clamped share and writes it to its own object's x
 * scale, leaving y and z alone.
 */
#include "game/kit/gauge.h"

#include <algorithm>

void Gauge::Describe(Schema<Gauge>& schema) {
  // Equal limits would make the divisor in `OnLateFrame` zero.
  schema.Required(MEMBER(watch)).Optional(MEMBER(from), MEMBER(to)).Check([](const Gauge& self) -> std::string {
    return self.from == self.to ? "'from' and 'to' must differ" : "";
  });
}

void Gauge::OnLateFrame() {
  // From 1 to 3, a watched scale of 2.5 gives 0.75. `from` may exceed `to`, for things that
  // shrink.
  const float share = std::clamp((watch->LocalScale().x - from) / (to - from), 0.F, 1.F);
  const Vec3 scale = Owner()->LocalScale();
  Owner()->SetLocalScale({share, scale.y, scale.z});
}
