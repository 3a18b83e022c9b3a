#pragma once

#include <cstdint>
#include <random>

namespace engine {

// One seeded stream of draws; the same seed gives the same sequence on every machine.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 1) : engine_(seed) {}

  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // Uniform integer in [lo, hi); lo when the range is empty.
  int Range(int lo, int hi);
  // Uniform float in [lo, hi]; lo when hi <= lo.
  float Range(float lo, float hi);
  // Uniform in [0, 1).
  double Value01();

 private:
  std::mt19937_64 engine_;
};

// Gameplay draws decide battles; cosmetic draws (sounds, effects) never disturb them.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed) {
    gameplay_.Seed(seed);
    cosmetic_.Seed(seed ^ 0x9E3779B97F4A7C15ull);
  }
  RandomStream& gameplay() { return gameplay_; }
  RandomStream& cosmetic() { return cosmetic_; }

 private:
  RandomStream gameplay_;
  RandomStream cosmetic_;
};

}  // namespace engine
