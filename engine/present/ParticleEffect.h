#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/present/PlayClock.h"

namespace engine {

// A particle system. Headless it tracks whether it emits; a one-shot emits for `duration`.
// With `destroyAfter` above 0 the effect removes its own object that long after its start.
class ParticleEffect : public Component {
 public:
  static void Describe(ComponentDescriptor<ParticleEffect>& d);

  void Start() override;
  void Play();
  void Stop();
  bool isPlaying() const;
  int playCount() const { return clock_.count(); }

  float duration = 1.0f;
  bool loop = false;
  bool playOnStart = true;
  float destroyAfter = 0.0f;

 private:
  PlayClock clock_;
};

}  // namespace engine
