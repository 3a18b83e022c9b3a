/*
 * Imitates the activity's advert channel on top of the local player. Calls and player events do
 * not reach the receiver directly: they queue message names, which Tick sends in order. A show
 * needs an earlier initSDK that found a video.
 */
#include "engine/platform/LocalAndroidActivity.h"

#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/LocalAdvertPlayer.h"

namespace engine {

LocalAndroidActivity::LocalAndroidActivity(World& world, LocalAdvertPlayer& player)
    : world_(world), player_(player) {}

bool LocalAndroidActivity::OnAndroid() const {
  const Device* device = FindDevice(world_);
  return device && device->isAndroid();
}

void LocalAndroidActivity::CallMethod(std::string_view method, std::string_view argument) {
  (void)argument;  // both of the channel's methods take an empty text
  if (!OnAndroid()) {
    LogWarning("no Android activity on this device: {} is not called", Quoted(method));
    return;
  }
  if (method == "initSDK") {
    Answer("onInitSDKSuccess");
    // The outcome is read once here, so both the loaded flag and the answer rest on the same
    // reading.
    const LocalAdvertOutcome outcome = player_.outcome();
    loaded_ = LocalAdvertLoads(outcome);
    if (loaded_) {
      Answer("onVideoAdLoaded");
    } else if (outcome == LocalAdvertOutcome::LoadFail) {
      Answer("onVideoAdFailed");
    }
  } else if (method == "onVideoAdShow") {
    ShowVideo();
  } else {
    LogWarning("the Android activity has no method {}", Quoted(method));
  }
}

void LocalAndroidActivity::ShowVideo() {
  // The setting is read again, so a change to "not-ready" after a successful initSDK makes the
  // show fail. A played advert does not clear the loaded flag, so one initSDK serves several
  // shows.
  if (!loaded_ || !LocalAdvertLoads(player_.outcome()) || player_.playing()) {
    Answer("onVideoAdFailed");
    return;
  }
  player_.Play(world_, [this](LocalAdvertPlayer::Event e) {
    Answer(e == LocalAdvertPlayer::Event::Watched ? "onVideoAdShow" : "onVideoAdClosed");
  });
}

std::optional<std::string> LocalAndroidActivity::SecureSetting(std::string_view name) const {
  if (!OnAndroid() || name != "android_id") return std::nullopt;
  return std::string(kAndroidId);
}

void LocalAndroidActivity::Tick(World& world) {
  if (pending_.empty()) return;
  std::vector<std::string> due;
  // Swapping first means an answer queued while these are sent waits for the next Tick and cannot
  // disturb the loop.
  due.swap(pending_);
  Object* receiver = receiver_.get();
  if (!receiver) {
    LogWarning("the Android activity's answers have no receiver; {} dropped", due.size());
    // The answers are already out of the queue, so a receiver set later does not get them.
    return;
  }
  // Sent one by one: an answer may hide or destroy the receiver, which then hears no more.
  for (const std::string& message : due) {
    if (!receiver_.get()) break;
    world.Send(*receiver, message);
  }
}

}  // namespace engine
