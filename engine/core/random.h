// Seeded randomness that is the same on every machine.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0) : state(seed) {}

  /// The running app's generator.
  static Random& Get();

  uint64_t Next();
  /// Uniform in [min, max); `min` when that is empty.
  int Int(int min, int max);
  /// Uniform in [min, max).
  float Float(float min = 0, float max = 1);
  bool Chance(float probability) { return Float() < probability; }

 private:
  uint64_t state;
};

}  // namespace engine
