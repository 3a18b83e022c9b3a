#include "engine/present/ParticleEffect.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Frame times are sums of float deltas; without this a 0.1 s clip could last an extra frame.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

KESTROM_REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::Describe(ComponentDescriptor<ParticleEffect>& d) {
  d.Field("duration", &ParticleEffect::duration)
      .Field("loop", &ParticleEffect::loop)
      .Field("playOnStart", &ParticleEffect::playOnStart)
      .Field("destroyAfter", &ParticleEffect::destroyAfter)
      .Operation("Play", &ParticleEffect::Play)
      .Operation("Stop", &ParticleEffect::Stop);
}

void ParticleEffect::Start() {
  if (playOnStart) Play();
  if (destroyAfter > 0.0f) world().Destroy(object(), destroyAfter);
}

void ParticleEffect::Play() {
  playing_ = true;
  startedAt_ = time().now();
  ++playCount_;
}

void ParticleEffect::Stop() {
  playing_ = false;
}

bool ParticleEffect::isPlaying() const {
  return playing_ && (loop || time().now() + kTimeTolerance < startedAt_ + duration);
}

}  // namespace engine
