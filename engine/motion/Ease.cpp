/*
 * Clamps progress to [0, 1], then bends it along the chosen curve; the two halves of QuadInOut
 * meet at 0.5.
 */
#include "engine/motion/Ease.h"

#include <algorithm>

namespace engine {

float ApplyEase(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::QuadIn:
      return t * t;
    case Ease::QuadOut:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::QuadInOut:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
  }
  return t;
}

}  // namespace engine
