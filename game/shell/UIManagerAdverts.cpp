// The shell's side of the rewarded adverts: starting the back-ends, the advert button, the
// reward's claim when a back-end reports it earned, and the reward owed while the link is down.
// Two back-ends, chosen by the scene's `ADBuild`: the rewarded-video SDK, which reports through
// callbacks, and the channel behind the Android activity, which answers with named messages to
// this object. This game ships only their local stand-ins (a placeholder advert).
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "engine/core/World.h"
#include "engine/platform/AndroidActivity.h"
#include "engine/platform/RewardedVideoSdk.h"
#include "game/common/ComponentOn.h"
#include "game/common/LocalText.h"
#include "game/net/ADRequest.h"
#include "game/net/ServerEngine.h"
#include "game/shell/AdsZanvik.h"
#include "game/shell/AdvertBackEnds.h"
#include "game/shell/MM_manager.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIManager.h"

namespace kestrom {

namespace {

constexpr auto kADNetwork = UIManager::ADType::ADNetwork;
constexpr auto kADZanvik = UIManager::ADType::ADZanvik;
constexpr int kAdvertZone = 2;
constexpr const char* kPlacement = "robot_ad";

// An SDK callback that reaches this shell while it lives; one that comes after the shell is
// gone does nothing.
template <auto Callback>
engine::RewardedVideoCallback ToShell(const engine::ObjectHandle& shellObject) {
  return [shellObject](const std::string& placementId, const std::string& message) {
    if (auto* shell = ComponentOn<UIManager>(shellObject)) (shell->*Callback)(placementId, message);
  };
}

}  // namespace

void UIManager::DescribeAdverts(engine::ComponentDescriptor<UIManager>& d) {
  d.Field("adRequest", &UIManager::adRequest)
      .Field("MMInfo", &UIManager::MMInfo)
      .Field("ADinited", &UIManager::ADinited)
      .Operation("InitAD", &UIManager::InitAD)
      .Operation("AD", &UIManager::AD)
      .Operation("onVideoAdLoaded", &UIManager::onVideoAdLoaded)
      .Operation("onVideoAdShow", &UIManager::onVideoAdShow)
      .Operation("onVideoAdFailed", &UIManager::onVideoAdFailed)
      .Operation("onVideoAdClicked", &UIManager::onVideoAdClicked)
      .Operation("onVideoAdClosed", &UIManager::onVideoAdClosed)
      .Operation("onInitSDKSuccess", &UIManager::onInitSDKSuccess)
      .Operation("onInitSDKFailed", &UIManager::onInitSDKFailed);
}

ADRequest* UIManager::Advert() const {
  if (auto* found = ComponentOn<ADRequest>(adRequest)) return found;
  return world().FindComponent<ADRequest>();
}

bool UIManager::LinkDown() const {
  const ServerEngine* engine = ComponentOn<ServerEngine>(serverEngine);
  if (!engine) engine = ServerEngine::Instance(world());
  return !engine || engine->CheckIfNeedReconnect();
}

void UIManager::ClaimOwedReward() {
  ADRequest* request = Advert();
  if (request) request->DefaultRequest();
  // Signed out the claim sends nothing; the overlay the button showed must not stay.
  if (!request || !isPeerHasUser) Show(UI_Loading, false);
}

std::string UIManager::GetAndroidID() const {
  return AndroidActivityOf(world()).SecureSetting("android_id").value_or("");
}

void UIManager::InitAD() {
  if (ADBuild == kADNetwork) {
    engine::RewardedVideoSdk& sdk = AdvertSdkOf(world());
    if (buildType == BuildType::Android) sdk.SetCustomerId(GetAndroidID());
    const std::string started = sdk.Initialize(kAdvertZone);
    SetLabelText(MMInfo, started);
    engine::LogInfo("advert SDK: {}", engine::Quoted(started));
    if (!ADinited) {
      const engine::ObjectHandle self = object().handle();
      sdk.SetCallbacks({ToShell<&UIManager::actionRewardDidOpenCallback>(self),
                        ToShell<&UIManager::actionRewardDidGivenCallback>(self),
                        ToShell<&UIManager::actionRewardDidCloseCallback>(self),
                        ToShell<&UIManager::actionForRewardLoadSuccess>(self),
                        ToShell<&UIManager::actionForRewardLoadFail>(self)});
    }
    ADinited = true;
    engine::LogInfo("advert SDK version {}", engine::Quoted(sdk.Version()));
  } else if (ADBuild == kADZanvik && buildType == BuildType::Android) {
    AndroidActivityOf(world()).SetMessageReceiver(object().handle());
    AdsZanvik::InitZanvikAds(world());
  }
}

void UIManager::AD() {
  Show(UI_Loading, true);  // without the watchdog: an advert may take longer than a reply
  if (ADBuild == kADNetwork) {
    if (lookAD) {
      ClaimOwedReward();
    } else if (engine::RewardedVideoSdk& sdk = AdvertSdkOf(world()); sdk.IsRewardedVideoReady()) {
      sdk.ShowRewardedVideo(kPlacement);
    } else {
      if (auto* menu = ComponentOn<MM_manager>(UI_main_menu)) menu->ViewADError();
      Show(UI_Loading, false);
    }
  } else if (ADBuild == kADZanvik) {
    if (lookAD) {
      ClaimOwedReward();
    } else if (ADinited) {
      AdsZanvik::ShowVideoAds(world());
    } else {
      Show(UI_Loading, false);
    }
  } else {
    // No back-end of ours: nothing will ever take the overlay down.
    Show(UI_Loading, false);
  }
}

void UIManager::actionRewardDidOpenCallback(const std::string& placementId,
                                            const std::string& message) {
  (void)message;
  engine::LogInfo("advert opened: {}", engine::Quoted(placementId));
  StopMMMusic();
}

void UIManager::actionRewardDidGivenCallback(const std::string& placementId,
                                             const std::string& message) {
  (void)message;
  // Owed before it is asked for, so a refused reply leaves it to the next press.
  lookAD = true;
  if (!LinkDown()) ClaimOwedReward();
  engine::LogInfo("advert reward given: {}", engine::Quoted(placementId));
}

void UIManager::actionRewardDidCloseCallback(const std::string& placementId,
                                             const std::string& message) {
  (void)message;
  engine::LogInfo("advert closed: {}", engine::Quoted(placementId));
  Show(UI_Loading, false);
  PlayMMMusic();
}

void UIManager::actionForRewardLoadSuccess(const std::string& placementId,
                                           const std::string& message) {
  (void)placementId;
  (void)message;
  SetLabelText(MMInfo, LocalText(world(), "UI_AD_LoadSuccess"));
}

void UIManager::actionForRewardLoadFail(const std::string& placementId,
                                        const std::string& message) {
  (void)placementId;
  SetLabelText(MMInfo, LocalText(world(), "UI_AD_LoadFail", {message}));
  engine::LogWarning("advert failed to load: {}", engine::Quoted(message));
}

void UIManager::onVideoAdLoaded() {
  ADinited = true;
}

void UIManager::onVideoAdShow() {
  StopMMMusic();
  // Claimed now, or owed only while the link is down: a refused reply loses it.
  if (LinkDown()) {
    lookAD = true;
  } else {
    ClaimOwedReward();
  }
  engine::LogInfo("onVideoAdShow");
}

void UIManager::onVideoAdFailed() {
  Show(UI_Loading, false);
  PlayMMMusic();
  engine::LogInfo("onVideoAdFailed");
}

void UIManager::onVideoAdClicked() {
  engine::LogInfo("onVideoAdClicked");
}

void UIManager::onVideoAdClosed() {
  Show(UI_Loading, false);
  PlayMMMusic();
  engine::LogInfo("onVideoAdClosed");
}

void UIManager::onInitSDKSuccess() {
  engine::LogInfo("onInitSDKSuccess");
}

void UIManager::onInitSDKFailed() {
  engine::LogInfo("onInitSDKFailed");
}

}  // namespace kestrom
