/*
 * Keeps a list of running shakes and sums them into one offset in each late update. A shake added
 * in between shows only from the next late update on, since `offset()` returns the stored sum.
 */
#include "engine/present/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

KESTROM_REGISTER_COMPONENT(CameraShake);

void CameraShake::Describe(ComponentDescriptor<CameraShake>& d) {
  d.Field("magnitude", &CameraShake::magnitude)
      .Field("roughness", &CameraShake::roughness)
      .Field("fadeIn", &CameraShake::fadeIn)
      .Field("fadeOut", &CameraShake::fadeOut)
      .Operation("Shake", &CameraShake::Shake);
}

void CameraShake::ShakeOnce(const ShakeSettings& s) {
  // Phases come from the cosmetic stream, so a shake never moves a gameplay draw.
  RandomStream& cosmetic = world().random().cosmetic();
  const float tau = glm::two_pi<float>();
  shakes_.push_back(
      {s,
       time().now(),
       {cosmetic.Range(0.0f, tau), cosmetic.Range(0.0f, tau), cosmetic.Range(0.0f, tau)}});
}

void CameraShake::LateUpdate() {
  const double now = time().now();
  offset_ = glm::vec3(0.0f);
  // The predicate does two jobs: it drops finished shakes and adds the live ones to `offset_`,
  // which is why the sum is zeroed first.
  std::erase_if(shakes_, [&](const Running& r) {
    const ShakeSettings& s = r.settings;
    const float t = static_cast<float>(now - r.startedAt);
    const float fadeIn = std::max(s.fadeIn, 0.0f);
    const float fadeOut = std::max(s.fadeOut, 0.0f);
    if (t >= fadeIn + fadeOut) return true;
    // With `fadeIn` 0.1 and `fadeOut` 0.5 the envelope is 0.5 at t = 0.05, 1 at 0.1 and 0.5 again
    // at 0.35. A zero `fadeIn` never reaches the first division.
    const float envelope = t < fadeIn ? t / fadeIn : 1.0f - (t - fadeIn) / std::max(fadeOut, 1e-6f);
    const float w = s.roughness * glm::two_pi<float>() * t;
    offset_ += s.magnitude * envelope *
               glm::vec3(std::sin(w + r.phase.x), std::sin(w * 1.3f + r.phase.y),
                         std::sin(w * 0.7f + r.phase.z));
    return false;
  });
}

}  // namespace engine
