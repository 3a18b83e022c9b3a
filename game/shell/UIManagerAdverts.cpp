// The shell's side of the rewarded adverts: the advert button, the reward's claim when a
// back-end reports it earned, and the reward owed while the link is down. No advert back-end
// runs on this machine: the network back-end never has a video ready and the channel back-end
// never reports one loaded, so the button only claims an owed reward or shows the error line.
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/common/ComponentOn.h"
#include "game/net/ADRequest.h"
#include "game/net/ServerEngine.h"
#include "game/shell/MM_manager.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIManager.h"

namespace kestrom {

namespace {

constexpr auto kADNetwork = UIManager::ADType::ADNetwork;
constexpr auto kADZanvik = UIManager::ADType::ADZanvik;

}  // namespace

void UIManager::DescribeAdverts(engine::ComponentDescriptor<UIManager>& d) {
  d.Field("adRequest", &UIManager::adRequest)
      .Field("MMInfo", &UIManager::MMInfo)
      .Field("ADinited", &UIManager::ADinited)
      .Operation("AD", &UIManager::AD)
      .Operation("actionRewardDidOpenCallback", &UIManager::actionRewardDidOpenCallback)
      .Operation("actionRewardDidGivenCallback", &UIManager::actionRewardDidGivenCallback)
      .Operation("actionRewardDidCloseCallback", &UIManager::actionRewardDidCloseCallback)
      .Operation("onVideoAdLoaded", &UIManager::onVideoAdLoaded)
      .Operation("onVideoAdShow", &UIManager::onVideoAdShow)
      .Operation("onVideoAdFailed", &UIManager::onVideoAdFailed)
      .Operation("onVideoAdClosed", &UIManager::onVideoAdClosed);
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

void UIManager::InitAD() {
  // Neither back-end has anything to start on this machine yet.
}

void UIManager::AD() {
  Show(UI_Loading, true);  // without the watchdog
  if (lookAD) {
    ClaimOwedReward();
    return;
  }
  if (ADBuild == kADNetwork) {
    // No rewarded video is ever ready here.
    if (auto* menu = ComponentOn<MM_manager>(UI_main_menu)) menu->ViewADError();
    Show(UI_Loading, false);
  } else if (ADBuild == kADZanvik) {
    if (!ADinited) Show(UI_Loading, false);
  }
}

void UIManager::actionRewardDidOpenCallback() {
  engine::LogInfo("advert opened");
  StopMMMusic();
}

void UIManager::actionRewardDidGivenCallback() {
  lookAD = true;
  if (!LinkDown()) ClaimOwedReward();
  engine::LogInfo("advert reward given");
}

void UIManager::actionRewardDidCloseCallback() {
  engine::LogInfo("advert closed");
  Show(UI_Loading, false);
  PlayMMMusic();
}

void UIManager::onVideoAdLoaded() {
  ADinited = true;
}

void UIManager::onVideoAdShow() {
  StopMMMusic();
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

void UIManager::onVideoAdClosed() {
  Show(UI_Loading, false);
  PlayMMMusic();
  engine::LogInfo("onVideoAdClosed");
}

}  // namespace kestrom
