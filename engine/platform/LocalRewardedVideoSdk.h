#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/RewardedVideoSdk.h"

namespace engine {

class LocalAdvertPlayer;

// The advert SDK this game ships: no advert network, only the local placeholder advert. Once
// initialised it reports its video loaded (or, with "load-fail", failed to load); a show opens
// the placeholder, reports it opened, reports the reward given once it has been watched, and
// reports it closed when it closes.
class LocalRewardedVideoSdk : public RewardedVideoSdk {
 public:
  static constexpr const char* kVersion = "local-placeholder-1";

  LocalRewardedVideoSdk(World& world, LocalAdvertPlayer& player);

  void SetCustomerId(std::string_view id) override { customerId_ = std::string(id); }
  std::string Initialize(int zone) override;
  void SetCallbacks(RewardedVideoCallbacks callbacks) override {
    callbacks_ = std::move(callbacks);
  }
  bool IsRewardedVideoReady() const override;
  void ShowRewardedVideo(std::string_view placementId) override;
  std::string Version() const override { return kVersion; }

  bool initialised() const { return initialised_; }
  bool hasCustomerId() const { return !customerId_.empty(); }

  void Tick(World& world) override;

 private:
  // Runs `callback` from the frame hook, with the callbacks set by then.
  void Post(RewardedVideoCallback RewardedVideoCallbacks::*callback, std::string placementId,
            std::string message);

  struct Report {
    RewardedVideoCallback RewardedVideoCallbacks::*callback;
    std::string placementId;
    std::string message;
  };

  World& world_;
  LocalAdvertPlayer& player_;
  RewardedVideoCallbacks callbacks_;
  std::vector<Report> pending_;
  std::string customerId_;  // a device id: kept, never logged
  bool initialised_ = false;
  bool watched_ = false;  // of the advert that plays
};

}  // namespace engine
