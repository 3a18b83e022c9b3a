#pragma once

#include <string>
#include <vector>

#include "engine/platform/AndroidActivity.h"

namespace engine {

class LocalAdvertPlayer;

// The Android activity this game ships: it answers only on an Android device, and only the
// advert channel's two methods, with the local placeholder advert. "initSDK" answers
// "onInitSDKSuccess" and then "onVideoAdLoaded" (with "load-fail" "onVideoAdFailed"; with
// "not-ready" nothing more); "onVideoAdShow" plays the placeholder and answers "onVideoAdShow"
// once it has been watched and "onVideoAdClosed" when it closes, or "onVideoAdFailed" when no
// video was loaded.
class LocalAndroidActivity : public AndroidActivity {
 public:
  // The stand-in's own device id: no real device stands behind it.
  static constexpr const char* kAndroidId = "10ca1ad5a7e0f00d";

  LocalAndroidActivity(World& world, LocalAdvertPlayer& player);

  void SetMessageReceiver(ObjectHandle receiver) override { receiver_ = receiver; }
  void CallMethod(std::string_view method, std::string_view argument) override;
  std::optional<std::string> SecureSetting(std::string_view name) const override;

  void Tick(World& world) override;

 private:
  bool OnAndroid() const;
  void Answer(std::string message) { pending_.push_back(std::move(message)); }
  void ShowVideo();

  World& world_;
  LocalAdvertPlayer& player_;
  ObjectHandle receiver_;
  std::vector<std::string> pending_;
  bool loaded_ = false;
};

}  // namespace engine
