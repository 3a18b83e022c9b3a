/*
 * Turns play, stop and play-on-start requests into calls on one `PlayClock`, and answers whether
 * the sound still runs by comparing that clock with the world's time.
 */
#include "engine/present/AudioSource.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace engine {

KESTROM_REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(ComponentDescriptor<AudioSource>& d) {
  d.Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnStart", &AudioSource::playOnStart)
      .Field("clipLength", &AudioSource::clipLength)
      .Field("volume", &AudioSource::volume)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop);
}

// Null also comes back when the picked object is gone or has no source; no second pick is made. An
// empty list takes no draw from `stream`.
AudioSource* AudioSource::PlayOneOf(std::span<const ObjectHandle> sources, RandomStream& stream) {
  if (sources.empty()) return nullptr;
  const int pick = stream.Range(0, static_cast<int>(sources.size()));
  Object* holder = sources[static_cast<std::size_t>(pick)].get();
  AudioSource* source = holder ? holder->GetComponent<AudioSource>() : nullptr;
  if (!source) {
    LogWarning("sound {} of {} has no audio source to play", pick, sources.size());
    return nullptr;
  }
  source->Play();
  return source;
}

void AudioSource::Start() {
  if (playOnStart) Play();
}

void AudioSource::Play() {
  clock_.Start(time().now());
}

void AudioSource::Stop() {
  clock_.Stop();
}

// A one-shot started at 5.0 with `clipLength` 1.0 plays at 5.9 and no longer at 6.0.
bool AudioSource::isPlaying() const {
  return clock_.Playing(time().now(), loop, clipLength);
}

}  // namespace engine
