#pragma once

#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "engine/present/PlayClock.h"

namespace engine {

class RandomStream;

// A sound emitter. Headless it keeps what a mixer would need: which clip, whether it plays,
// how often it was started. A one-shot counts as playing for `clipLength` seconds.
class AudioSource : public Component {
 public:
  static void Describe(ComponentDescriptor<AudioSource>& d);

  // Plays one of the sources on the listed objects, chosen uniformly with `stream` (the
  // cosmetic stream, so sounds never change a battle). Null when the list is empty.
  static AudioSource* PlayOneOf(std::span<const ObjectHandle> sources, RandomStream& stream);

  void Start() override;
  void Play();
  void Stop();
  bool isPlaying() const;
  int playCount() const { return clock_.count(); }
  // Muted sources still run; they are only silent.
  bool audible() const { return isPlaying() && !mute; }

  std::string clip;
  bool loop = false;
  bool mute = false;
  bool playOnStart = false;
  float clipLength = 1.0f;
  float volume = 1.0f;

 private:
  PlayClock clock_;
};

}  // namespace engine
