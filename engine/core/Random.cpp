#include "engine/core/Random.h"

namespace engine {

int RandomStream::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  // Rejection keeps every value equally likely without relying on library distributions,
  // whose output differs between standard libraries.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return static_cast<int>(lo + static_cast<std::int64_t>(draw % span));
}

double RandomStream::Value01() {
  return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

float RandomStream::Range(float lo, float hi) {
  if (!(hi > lo)) return lo;
  const double v = lo + (static_cast<double>(hi) - lo) * Value01();
  return static_cast<float>(v);
}

}  // namespace engine
