#include "engine/platform/LocalRewardedVideoSdk.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "engine/platform/LocalAdvertPlayer.h"

namespace engine {

LocalRewardedVideoSdk::LocalRewardedVideoSdk(World& world, LocalAdvertPlayer& player)
    : world_(world), player_(player) {}

std::string LocalRewardedVideoSdk::Initialize(int zone) {
  initialised_ = true;
  const LocalAdvertOutcome outcome = player_.outcome();
  if (LocalAdvertLoads(outcome)) {
    Post(&RewardedVideoCallbacks::loadSuccess, "", "local placeholder advert");
  } else if (outcome == LocalAdvertOutcome::LoadFail) {
    Post(&RewardedVideoCallbacks::loadFail, "", "no advert network on this build");
  }
  // "not-ready": the load never ends, as on a network that has no video to give.
  return fmt::format("local advert SDK {} (no advert network), zone {}", kVersion, zone);
}

bool LocalRewardedVideoSdk::IsRewardedVideoReady() const {
  return initialised_ && !player_.playing() && LocalAdvertLoads(player_.outcome());
}

void LocalRewardedVideoSdk::ShowRewardedVideo(std::string_view placementId) {
  std::string placement(placementId);
  if (!IsRewardedVideoReady()) {
    // A caller that did not ask first still hears the advert end, so it never waits for ever.
    LogWarning("no rewarded video is ready for {}", Quoted(placement));
    Post(&RewardedVideoCallbacks::rewardClosed, placement, "no video ready");
    return;
  }
  watched_ = false;
  const bool started = player_.Play(world_, [this, placement](LocalAdvertPlayer::Event e) {
    if (e == LocalAdvertPlayer::Event::Watched) {
      watched_ = true;
      Post(&RewardedVideoCallbacks::rewardGiven, placement, "watched");
    } else {
      Post(&RewardedVideoCallbacks::rewardClosed, placement, watched_ ? "closed" : "closed early");
    }
  });
  if (started) Post(&RewardedVideoCallbacks::rewardOpened, placement, "opened");
}

void LocalRewardedVideoSdk::Post(RewardedVideoCallback RewardedVideoCallbacks::*callback,
                                 std::string placementId, std::string message) {
  pending_.push_back({callback, std::move(placementId), std::move(message)});
}

void LocalRewardedVideoSdk::Tick(World&) {
  // Reports keep the order they were posted in; what one starts waits for the next frame.
  std::vector<Report> due;
  due.swap(pending_);
  for (const Report& report : due) {
    // A copy: the receiver may set new callbacks while it runs.
    const RewardedVideoCallback receiver = callbacks_.*report.callback;
    if (receiver) receiver(report.placementId, report.message);
  }
}

}  // namespace engine
