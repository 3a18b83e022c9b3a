/*
 * Rebuilds a jagged line of points between two objects, once at start and again in each late
 * update. Every redraw takes fresh offsets from the cosmetic stream, so the shape flickers even
 * when both ends stand still.
 */
#include "engine/present/BoltEffect.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {
namespace {
constexpr int kMaxSegments = 256;
}

KESTROM_REGISTER_COMPONENT(BoltEffect);

void BoltEffect::Describe(ComponentDescriptor<BoltEffect>& d) {
  d.Field("startObject", &BoltEffect::startObject)
      .Field("endObject", &BoltEffect::endObject)
      .Field("segments", &BoltEffect::segments)
      .Field("jitter", &BoltEffect::jitter);
}

void BoltEffect::Start() {
  // `Redraw` divides by `segments` and sizes the point list from it, so the range has to hold
  // before the first call.
  if (segments < 1 || segments > kMaxSegments) {
    LogWarning("BoltEffect on \"{}\": {} segments is outside 1..{}; using 8", object().Path(),
               segments, kMaxSegments);
    segments = 8;
  }
  Redraw();
}

void BoltEffect::LateUpdate() {
  Redraw();
}

void BoltEffect::Redraw() {
  const Object* from = startObject.get();
  const Object* to = endObject.get();
  connected_ = from && to;
  if (!connected_) return;
  const glm::vec3 a = from->position();
  const glm::vec3 b = to->position();
  RandomStream& cosmetic = world().random().cosmetic();
  points_.resize(static_cast<std::size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    glm::vec3 p = a + (b - a) * (static_cast<float>(i) / static_cast<float>(segments));
    // The ends stay exact and only inner points wobble. With 8 segments there are 9 points: 0 and
    // 8 untouched, 4 around the middle.
    if (i > 0 && i < segments) {
      p += glm::vec3(cosmetic.Range(-jitter, jitter), cosmetic.Range(-jitter, jitter),
                     cosmetic.Range(-jitter, jitter));
    }
    points_[static_cast<std::size_t>(i)] = p;
  }
}

}  // namespace engine
