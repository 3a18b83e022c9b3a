// The menu's advert button, clicked as a player does, against the local server on loopback. The
// advert is the local placeholder; the "LocalAdvert" setting picks how it goes.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/LocalAdvertPlayer.h"
#include "engine/platform/LocalAndroidActivity.h"
#include "engine/platform/LocalRewardedVideoSdk.h"
#include "engine/present/AudioSource.h"
#include "game/common/LocalText.h"
#include "game/shell/UIManager.h"
#include "support/ScreenFixture.h"

namespace kestrom::testing {
namespace {

constexpr int kGemsBefore = 10;
constexpr double kWatch = engine::LocalAdvertPlayer::kSeconds;

class AdvertScreen : public ScreenTest {
 protected:
  // Before the first frame, so the shell starts its advert back-end with it.
  void UseAdvert(const std::string& outcome) {
    if (outcome.empty()) {
      settings->Remove("LocalAdvert");
    } else {
      settings->SetString("LocalAdvert", outcome);
    }
  }
  bool SignIn() { return SignInByClicks("viewer", 0, kGemsBefore); }

  // The advert button, without waiting for the overlay: an advert keeps it up while it plays.
  bool ClickAdvert() {
    screen.On("UI_main_menu");
    const bool clicked = screen.Click("AD");
    world->Frame(0.0);
    server.Service();
    return clicked;
  }
  bool PlaceholderShown() {
    screen.On("UI_Advert");
    return screen.Shown();
  }
  bool ClosePlaceholder() {
    screen.On("UI_Advert");
    const bool clicked = screen.Click("Close");
    Advance(0.1);
    return clicked;
  }
  bool MenuMusicPlays() const {
    const engine::Object* music = world->Find("MusicMM");
    const auto* source = music ? music->GetComponent<engine::AudioSource>() : nullptr;
    return source && source->isPlaying();
  }
  std::string MenuLabel(std::string_view path) {
    screen.On("UI_main_menu");
    return screen.Label(path);
  }
  bool MenuShows(std::string_view path) {
    screen.On("UI_main_menu");
    return screen.Shown(path);
  }
  // The menu's advert line after start: whether the video loaded, else what the SDK said.
  void ExpectLoadLine(const std::string& setting) {
    const std::string info = MenuLabel("MMInfo");
    if (setting == "load-fail") {
      const std::string failed = LocalText(*world, "UI_AD_LoadFail", {""});
      EXPECT_EQ(info.substr(0, failed.size()), failed);
      EXPECT_GT(info.size(), failed.size()) << "the SDK's message follows";
    } else if (setting == "not-ready") {
      EXPECT_NE(info.find(engine::LocalRewardedVideoSdk::kVersion), std::string::npos) << info;
    } else {
      EXPECT_EQ(info, LocalText(*world, "UI_AD_LoadSuccess"));
    }
  }
  std::size_t Claims() const { return ArrivalsOf(OperationCode::AD); }
};

struct AdvertCase {
  const char* name;
  const char* setting;  // "LocalAdvert"; "" leaves it unset
  double closeAfter;    // the player presses Close this long into the advert; < 0 never early
  bool refused;         // the server refuses the reward
  bool placeholder;     // an advert plays
  bool claimed;         // the reward is asked of the server
  bool noVideoLine;     // the menu's "no advert" line shows
};

const AdvertCase kCases[] = {
    {"Watched", "", -1, false, true, true, false},
    {"WatchedWithAnUnknownSetting", "sometimes", -1, false, true, true, false},
    {"NotReady", "not-ready", -1, false, false, false, true},
    {"LoadFailed", "load-fail", -1, false, false, false, true},
    {"ClosedEarlyByItself", "close-early", -1, false, true, false, false},
    {"ClosedEarlyByThePlayer", "", 2.0, false, true, false, false},
    {"WatchedButRefused", "", -1, true, true, true, false},
};

class AdvertOutcomes : public AdvertScreen, public ::testing::WithParamInterface<AdvertCase> {};

TEST_P(AdvertOutcomes, TheButtonPlaysTheAdvertAndPaysOnlyAWatchedOne) {
  const AdvertCase& c = GetParam();
  UseAdvert(c.setting);
  ASSERT_TRUE(SignIn());
  ASSERT_TRUE(MenuShows("AD"));
  ExpectLoadLine(c.setting);
  if (c.refused) {
    // The server pays only while the account may watch one today.
    auto user = ServerUser();
    user.AD = false;
    ASSERT_TRUE(store.SaveUser(user));
  }
  log.Clear();

  ASSERT_TRUE(ClickAdvert());
  EXPECT_EQ(PlaceholderShown(), c.placeholder);
  EXPECT_EQ(MenuShows("ADError"), c.noVideoLine);
  if (c.placeholder) {
    // Over the menu and the overlay: its close button is the one thing a player can press.
    EXPECT_TRUE(Shown(shell->UI_Loading));
    EXPECT_FALSE(MenuMusicPlays());
    if (c.closeAfter >= 0) {
      Advance(c.closeAfter);
      ASSERT_TRUE(ClosePlaceholder());
    }
    Advance(kWatch + 0.1);
    // A claim sent when the advert was watched has its answer.
    ASSERT_TRUE(SettleUntil([&] { return !shell->isConnectTimer; }));
    if (PlaceholderShown()) {
      ASSERT_TRUE(ClosePlaceholder());
    }
    EXPECT_TRUE(MenuMusicPlays()) << "closing restarts the menu music";
  }
  EXPECT_FALSE(PlaceholderShown());
  EXPECT_FALSE(Shown(shell->UI_Loading));

  EXPECT_EQ(Claims(), c.claimed ? 1u : 0u);
  const bool paid = c.claimed && !c.refused;
  const int gems = kGemsBefore + (paid ? 50 : 0);
  EXPECT_EQ(players->user->Gem, gems);
  EXPECT_EQ(ServerUser().Gem, gems);
  EXPECT_EQ(MenuShows("ADGemPanel"), paid);
  if (paid) {
    EXPECT_EQ(MenuLabel("ADGemPanel/Text"), LocalText(*world, "UI_AD_GetBonus", {50}));
  }
  // A refused claim stays owed for the next press; an advert not watched owes nothing.
  EXPECT_EQ(shell->lookAD, c.claimed && c.refused);
  EXPECT_EQ(Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Outcomes, AdvertOutcomes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using AdvertLinkDown = AdvertScreen;

TEST_F(AdvertLinkDown, ARewardGivenWhileTheLinkIsDownIsClaimedAfterTheNextLogin) {
  ASSERT_TRUE(SignIn());
  ASSERT_TRUE(ClickAdvert());
  ASSERT_TRUE(PlaceholderShown());
  Advance(kWatch - 0.1);
  // The link drops in the advert's last frame; the reward comes while it is dialled again.
  Peer()->Disconnect();
  world->Frame(0.2);
  EXPECT_TRUE(shell->lookAD);
  EXPECT_EQ(Claims(), 0u);
  ASSERT_TRUE(ClosePlaceholder());
  EXPECT_FALSE(Shown(shell->UI_Loading));

  // The new link knows nobody: the player goes back to the login form and logs in again.
  ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
  world->Send(shell->object(), "OpenReconnectUI");
  screen.On("UI_Reconnect");
  ASSERT_TRUE(Click("Reconnect"));
  screen.On("UI_login");
  Type("Username", "viewer");
  Type("Password", "pw");
  ASSERT_TRUE(Click("Login"));
  ASSERT_TRUE(shell->isPeerHasUser);
  ASSERT_TRUE(MenuShows("AD"));

  // The owed reward, without a video.
  screen.On("UI_main_menu");
  ASSERT_TRUE(Click("AD"));
  EXPECT_FALSE(PlaceholderShown());
  EXPECT_EQ(Claims(), 1u);
  EXPECT_FALSE(shell->lookAD);
  EXPECT_EQ(players->user->Gem, kGemsBefore + 50);
  EXPECT_EQ(ServerUser().Gem, kGemsBefore + 50);
  EXPECT_EQ(MenuLabel("ADGemPanel/Text"), LocalText(*world, "UI_AD_GetBonus", {50}));
}

// The channel behind the Android activity.
class AdvertChannel : public AdvertScreen {
 protected:
  void UseChannel(bool android) {
    shell->ADBuild = UIManager::ADType::ADZanvik;
    device->SetAndroid(android);
  }
  bool Logged(std::string_view text) const {
    for (const engine::LogEntry& entry : log.Entries()) {
      if (entry.text.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(AdvertChannel, OffAndroidNothingStartsAndTheButtonOnlyFlashesTheOverlay) {
  UseChannel(false);
  ASSERT_TRUE(SignIn());
  EXPECT_FALSE(shell->ADinited);
  EXPECT_FALSE(Logged("onInitSDK"));
  ASSERT_TRUE(ClickAdvert());
  EXPECT_FALSE(PlaceholderShown());
  EXPECT_FALSE(Shown(shell->UI_Loading));
  EXPECT_FALSE(MenuShows("ADError"));
  Advance(kWatch + 0.5);
  EXPECT_EQ(Claims(), 0u);
  EXPECT_EQ(players->user->Gem, kGemsBefore);
  EXPECT_EQ(Errors(), "");
}

TEST_F(AdvertChannel, OnAndroidTheWholeRoundPaysWhenTheVideoIsShown) {
  UseChannel(true);
  ASSERT_TRUE(SignIn());
  EXPECT_EQ(shell->buildType, UIManager::BuildType::Android);
  EXPECT_TRUE(Logged("onInitSDKSuccess"));
  EXPECT_TRUE(shell->ADinited) << "the channel reported its video loaded";
  log.Clear();

  ASSERT_TRUE(ClickAdvert());
  ASSERT_TRUE(PlaceholderShown());
  EXPECT_TRUE(Shown(shell->UI_Loading));
  Advance(kWatch + 0.1);
  EXPECT_TRUE(Logged("onVideoAdShow"));
  EXPECT_FALSE(MenuMusicPlays());
  ASSERT_TRUE(SettleUntil([&] { return !shell->isConnectTimer; }));
  EXPECT_EQ(Claims(), 1u);
  EXPECT_EQ(players->user->Gem, kGemsBefore + 50);
  ASSERT_TRUE(ClosePlaceholder());
  EXPECT_TRUE(Logged("onVideoAdClosed"));
  EXPECT_FALSE(Shown(shell->UI_Loading));
  EXPECT_TRUE(MenuMusicPlays());
  EXPECT_TRUE(MenuShows("ADGemPanel"));
  EXPECT_EQ(Errors(), "");
}

TEST_F(AdvertChannel, OnAndroidARefusedClaimIsLost) {
  UseChannel(true);
  ASSERT_TRUE(SignIn());
  auto user = ServerUser();
  user.AD = false;
  ASSERT_TRUE(store.SaveUser(user));
  ASSERT_TRUE(ClickAdvert());
  Advance(kWatch + 0.1);
  ASSERT_TRUE(SettleUntil([&] { return !shell->isConnectTimer; }));
  EXPECT_EQ(Claims(), 1u);
  // Unlike the SDK's reward, the channel's is owed only while the link is down.
  EXPECT_FALSE(shell->lookAD);
  ASSERT_TRUE(ClosePlaceholder());
  EXPECT_EQ(players->user->Gem, kGemsBefore);
}

TEST_F(AdvertChannel, OnAndroidTheSdkGetsTheDeviceId) {
  device->SetAndroid(true);
  ASSERT_TRUE(SignIn());
  const auto* sdk = dynamic_cast<const engine::LocalRewardedVideoSdk*>(
      world->GetService<engine::RewardedVideoSdk>());
  ASSERT_TRUE(sdk);
  EXPECT_TRUE(sdk->hasCustomerId());
  EXPECT_FALSE(Logged(engine::LocalAndroidActivity::kAndroidId)) << "a device id is never logged";
}

}  // namespace
}  // namespace kestrom::testing
