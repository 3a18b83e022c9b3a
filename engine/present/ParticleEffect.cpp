/*
 * Drives a `PlayClock` from the world's time and can schedule the removal of its own object.
 */
#include "engine/present/ParticleEffect.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

KESTROM_REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::Describe(ComponentDescriptor<ParticleEffect>& d) {
  d.Field("duration", &ParticleEffect::duration)
      .Field("loop", &ParticleEffect::loop)
      .Field("playOnStart", &ParticleEffect::playOnStart)
      .Field("destroyAfter", &ParticleEffect::destroyAfter)
      .Field("colour", &ParticleEffect::colour)
      .Field("radius", &ParticleEffect::radius)
      .Field("count", &ParticleEffect::count)
      .Operation("Play", &ParticleEffect::Play)
      .Operation("Stop", &ParticleEffect::Stop);
}

void ParticleEffect::Start() {
  if (playOnStart) Play();
  // The delay runs from this start, whether or not the effect plays; a later `Play` or `Stop` does
  // not move it.
  if (destroyAfter > 0.0f) world().Destroy(object(), destroyAfter);
}

void ParticleEffect::Play() {
  clock_.Start(time().now());
}

void ParticleEffect::Stop() {
  clock_.Stop();
}

// Keeps growing after `Stop` or the end of a one-shot. Before the first `Play` the start time is
// 0, so this is the whole game time.
double ParticleEffect::age() const {
  return time().now() - clock_.startedAt();
}

bool ParticleEffect::isPlaying() const {
  return clock_.Playing(time().now(), loop, duration);
}

}  // namespace engine
