#pragma once

#include <glm/vec3.hpp>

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
  // Game seconds since the last Play.
  double age() const;

  float duration = 1.0f;
  bool loop = false;
  bool playOnStart = true;
  float destroyAfter = 0.0f;
  // How a window draws it: a burst of `count` points in `colour` that reaches `radius` (metres)
  // over `duration`.
  glm::vec3 colour{1.0f, 0.8f, 0.35f};
  float radius = 0.6f;
  int count = 24;

 private:
  PlayClock clock_;
};

}  // namespace engine
