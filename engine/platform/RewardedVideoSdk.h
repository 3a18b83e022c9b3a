#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace engine {

// One report of the advert SDK: the placement it concerns and the SDK's own message.
using RewardedVideoCallback =
    std::function<void(const std::string& placementId, const std::string& message)>;

struct RewardedVideoCallbacks {
  RewardedVideoCallback rewardOpened;
  RewardedVideoCallback rewardGiven;
  RewardedVideoCallback rewardClosed;
  RewardedVideoCallback loadSuccess;
  RewardedVideoCallback loadFail;
};

// A rewarded-video advert SDK, as far as the game uses one. Its callbacks come from the frame
// loop (the service's frame hook), never from inside the call that caused them and never from
// another thread, so a receiver may touch the scene freely.
class RewardedVideoSdk : public Service {
 public:
  // The advertiser's id for this device (the Android id on Android).
  virtual void SetCustomerId(std::string_view id) = 0;
  // Starts the SDK for an advert zone; the text is the SDK's own account of the start.
  virtual std::string Initialize(int zone) = 0;
  // Replaces the callbacks; an empty one is skipped.
  virtual void SetCallbacks(RewardedVideoCallbacks callbacks) = 0;
  virtual bool IsRewardedVideoReady() const = 0;
  virtual void ShowRewardedVideo(std::string_view placementId) = 0;
  virtual std::string Version() const = 0;
};

}  // namespace engine
