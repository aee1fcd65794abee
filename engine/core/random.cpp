#include "engine/core/random.h"

#include "engine/core/run_state.h"

namespace engine {

Random& Random::Get() { return StateOf<Random>(); }

// SplitMix64: the standard library's distributions differ from one implementation to the next.
uint64_t Random::Next() {
  uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int Random::Int(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Float(float min, float max) { return min + (max - min) * static_cast<float>(Next() >> 40) * 0x1p-24F; }

}  // namespace engine
