// The local advert stand-ins on a bare world: what they report, and that they report it only
// from the frame loop. Without an advert screen in the world the placeholder plays unseen and
// closes itself once watched.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/LocalAdvertPlayer.h"
#include "engine/platform/LocalAndroidActivity.h"
#include "engine/platform/LocalRewardedVideoSdk.h"

namespace engine {
namespace {

// Where the activity's answers go: each one written down by name.
class AdvertAnswerProbe : public Component {
 public:
  // Maps each message name to a Heard instance carrying the same name, so a message sent to the
  // object ends up in heard exactly as it was called.
  static void Describe(ComponentDescriptor<AdvertAnswerProbe>& d) {
    d.Operation("onInitSDKSuccess", &AdvertAnswerProbe::Heard<kInitSuccess>)
        .Operation("onVideoAdLoaded", &AdvertAnswerProbe::Heard<kLoaded>)
        .Operation("onVideoAdShow", &AdvertAnswerProbe::Heard<kShow>)
        .Operation("onVideoAdFailed", &AdvertAnswerProbe::Heard<kFailed>)
        .Operation("onVideoAdClosed", &AdvertAnswerProbe::Heard<kClosed>);
  }

  // These are static arrays because Heard takes its name as a pointer template argument, and a
  // string literal cannot be used there directly.
  static constexpr char kInitSuccess[] = "onInitSDKSuccess";
  static constexpr char kLoaded[] = "onVideoAdLoaded";
  static constexpr char kShow[] = "onVideoAdShow";
  static constexpr char kFailed[] = "onVideoAdFailed";
  static constexpr char kClosed[] = "onVideoAdClosed";

  std::vector<std::string> heard;

 private:
  template <const char* Name>
  void Heard() {
    heard.emplace_back(Name);
  }
};

KESTROM_REGISTER_COMPONENT(AdvertAnswerProbe);

class LocalAdvertTest : public ::testing::Test {
 protected:
  // Members are initialised in the order of their declaration, not of this list: world first, as
  // both services live in it, and setting before the player whose callback reads it. The callback
  // looks at the fixture's current value, so a test can change setting between adverts. Empty
  // means an ordinary advert.
  LocalAdvertTest()
      : device(world.AddService<HeadlessDevice>()),
        player(world.AddService<LocalAdvertPlayer>([this] { return setting; })) {}

  // Adding 0.5 rounds to the nearest frame count. 0.1 s gives 5 frames even if the division lands
  // just below 5, where plain truncation would give 4.
  void Frames(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) world.Frame(0.02);
  }

  World world;
  HeadlessDevice& device;
  std::optional<std::string> setting;
  LocalAdvertPlayer& player;
};

TEST_F(LocalAdvertTest, TheSdkReportsFromFramesOnlyAndPaysAWatchedAdvert) {
  auto& sdk = world.AddService<LocalRewardedVideoSdk>(world, player);
  std::vector<std::string> heard;
  // Builds one callback per event, each writing its own label, the placement and the message. The
  // label is kept as a pointer, which is fine for the literals passed here.
  const auto note = [&heard](const char* what) {
    return [&heard, what](const std::string& placement, const std::string& message) {
      heard.push_back(std::string(what) + " " + placement + " " + message);
    };
  };
  sdk.SetCallbacks({note("opened"), note("given"), note("closed"), note("loaded"), note("fail")});
  EXPECT_FALSE(sdk.IsRewardedVideoReady()) << "not before it is initialised";
  sdk.Initialize(2);
  EXPECT_TRUE(heard.empty());
  world.Frame(0.02);
  ASSERT_EQ(heard.size(), 1u);
  // Only the label is checked, since the placement and message of a loaded report are not part of
  // what this test fixes.
  EXPECT_EQ(heard[0].substr(0, 7), "loaded ");

  ASSERT_TRUE(sdk.IsRewardedVideoReady());
  sdk.ShowRewardedVideo("robot_ad");
  EXPECT_EQ(heard.size(), 1u) << "nothing from inside the call";
  EXPECT_FALSE(sdk.IsRewardedVideoReady()) << "one advert at a time";
  // The extra 0.1 s carries the run past the end of the advert, so the closing report is included.
  Frames(LocalAdvertPlayer::kSeconds + 0.1);
  // heard[0] stands in for itself, so the comparison covers the three later lines: the reward
  // comes after opening and before closing. Exact equality also shows that no second loaded report
  // follows.
  EXPECT_EQ(heard, (std::vector<std::string>{heard[0], "opened robot_ad opened",
                                             "given robot_ad watched", "closed robot_ad closed"}));
  EXPECT_TRUE(sdk.IsRewardedVideoReady());

  // Closed early: no reward.
  heard.clear();
  setting = "close-early";
  sdk.ShowRewardedVideo("robot_ad");
  Frames(LocalAdvertPlayer::kSeconds + 0.1);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"opened robot_ad opened", "closed robot_ad closed early"}));

  // Shown against the answer of ready: the caller still hears it end.
  heard.clear();
  // The show request is ended within one frame, with closed alone: no opened, since nothing
  // played, and no reward.
  setting = "not-ready";
  EXPECT_FALSE(sdk.IsRewardedVideoReady());
  sdk.ShowRewardedVideo("robot_ad");
  world.Frame(0.02);
  EXPECT_EQ(heard, (std::vector<std::string>{"closed robot_ad no video ready"}));
}

TEST_F(LocalAdvertTest, TheActivityAnswersOnlyOnAndroidAndOnlyItsOwnMethods) {
  auto& activity = world.AddService<LocalAndroidActivity>(world, player);
  Object& receiver = world.CreateObject("Receiver");
  auto& probe = *receiver.AddComponent<AdvertAnswerProbe>();
  activity.SetMessageReceiver(receiver.handle());

  // The device is not an Android one yet, so the call gets no answer even after several frames,
  // and the setting reads as empty. The same call succeeds below once SetAndroid is on.
  activity.CallMethod("initSDK", "");
  Frames(0.1);
  EXPECT_TRUE(probe.heard.empty());
  EXPECT_FALSE(activity.SecureSetting("android_id"));

  device.SetAndroid(true);
  activity.CallMethod("initSDK", "");
  EXPECT_TRUE(probe.heard.empty()) << "nothing from inside the call";
  world.Frame(0.02);
  // One initSDK call brings two answers, in this order and within the same frame.
  EXPECT_EQ(probe.heard, (std::vector<std::string>{"onInitSDKSuccess", "onVideoAdLoaded"}));
  probe.heard.clear();
  // Here onVideoAdShow is the method being called. The answer that the advert has opened bears the
  // same name, which is why it appears again in the expected list.
  activity.CallMethod("onVideoAdShow", "");
  Frames(LocalAdvertPlayer::kSeconds + 0.1);
  EXPECT_EQ(probe.heard, (std::vector<std::string>{"onVideoAdShow", "onVideoAdClosed"}));

  probe.heard.clear();
  LogCapture log;
  // An unknown method is not passed over silently: no answer reaches the receiver, but exactly one
  // warning is logged.
  activity.CallMethod("launchMissiles", "");
  Frames(0.1);
  EXPECT_TRUE(probe.heard.empty());
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);

  EXPECT_EQ(activity.SecureSetting("android_id"), LocalAndroidActivity::kAndroidId);
  // Even on Android only the known key has a value, and any other key asked for here comes back
  // empty.
  EXPECT_FALSE(activity.SecureSetting("bluetooth_name"));
}

}  // namespace
}  // namespace engine
