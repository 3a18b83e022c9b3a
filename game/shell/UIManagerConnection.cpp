// The shell's side of the server link: the loading overlay and its response watchdog, the
// reconnect screen, focus changes, and the login and registration screens.
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "game/common/ComponentOn.h"
#include "game/common/DeviceOf.h"
#include "game/garage/AIBagManager.h"
#include "game/net/ReconnectRequest.h"
#include "game/net/ServerEngine.h"
#include "game/shell/MM_manager.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIBattleManager.h"
#include "game/shell/UIFriendManager.h"
#include "game/shell/UIManager.h"
#include "game/shell/UIPlanManager.h"
#include "game/shell/UIShopManager.h"

namespace kestrom {

namespace {

// Game seconds without a reply before the reconnect screen opens.
constexpr float kWatchdogSeconds = 20.0f;
// Game seconds after focus returns before the link is checked.
constexpr double kCheckConnectDelay = 2.0;

}  // namespace

// The name "CheckConnect" is also the string OnFocusChanged hands to CallLater, so the two have to
// stay the same.
void UIManager::DescribeConnection(engine::ComponentDescriptor<UIManager>& d) {
  d.Field("UI_weapon", &UIManager::UI_weapon)
      .Field("UI_AI", &UIManager::UI_AI)
      .Field("UI_login", &UIManager::UI_login)
      .Field("UI_register", &UIManager::UI_register)
      .Field("UI_Make", &UIManager::UI_Make)
      .Field("UI_Loading", &UIManager::UI_Loading)
      .Field("UI_Reconnect", &UIManager::UI_Reconnect)
      .Field("UI_NeedUpdate", &UIManager::UI_NeedUpdate)
      .Field("UI_shop", &UIManager::UI_shop)
      .Field("UI_Handbook", &UIManager::UI_Handbook)
      .Field("UI_FriendManager", &UIManager::UI_FriendManager)
      .Field("reconnectRequest", &UIManager::reconnectRequest)
      .Field("serverEngine", &UIManager::serverEngine)
      .Field("lookAD", &UIManager::lookAD)
      .Field("ADBuild", &UIManager::ADBuild)
      .Operation("LoadingStart", &UIManager::LoadingStart)
      .Operation("LoadingEnd", &UIManager::LoadingEnd)
      .Operation("OpenReconnectUI", &UIManager::OpenReconnectUI)
      .Operation("Reconnect", &UIManager::Reconnect)
      .Operation("CheckConnect", &UIManager::CheckConnect)
      .Operation("LoginDone", &UIManager::LoginDone)
      .Operation("EnterRegister", &UIManager::EnterRegister)
      .Operation("ExitRegister", &UIManager::ExitRegister)
      .Operation("OpenNeedUpdateUI", &UIManager::OpenNeedUpdateUI)
      .Operation("CloseNeedUpdateUI", &UIManager::CloseNeedUpdateUI);
}

// Settings are applied before the device is looked up, so a world without a device still gets them
// and goes without focus handling only.
void UIManager::Start() {
  ApplyStartSettings();
  auto* device = DeviceOf(world());
  if (!device) return;
  // The device outlives no scene rule: the listener finds this component through its handle,
  // so a focus change after the shell is gone does nothing.
  const engine::ObjectHandle self = handle();
  device->AddFocusListener([self](bool focused) {
    if (auto* shell = ComponentOn<UIManager>(self)) shell->OnFocusChanged(focused);
  });
}

// Counts only while LoadingStart has armed the watchdog. With frames of 0.5 s the 40th brings the
// count to 20.0 and opens the reconnect screen; one frame of 25 s does so at once.
void UIManager::Update() {
  if (!isConnectTimer) return;
  connectTimer += time().frameDelta();
  if (connectTimer >= kWatchdogSeconds) OpenReconnectUI();
}

// Starts are not nested: a second call 12 s into a wait leaves 8 s on the watchdog, and one
// LoadingEnd ends the wait however many starts came before it.
void UIManager::LoadingStart() {
  Show(UI_Loading, true);
  // A second start keeps the count of the first.
  isConnectTimer = true;
}

void UIManager::LoadingEnd() {
  Show(UI_Loading, false);
  isConnectTimer = false;
  // Clearing the count gives the next wait its full 20 s; without it, LoadingStart would go on
  // from where this wait stopped.
  connectTimer = 0.0f;
}

// Reached from the watchdog in Update and from CheckConnect. Disarming first matters for the
// former: with the flag still set, Update would count towards opening the screen again.
void UIManager::OpenReconnectUI() {
  isConnectTimer = false;
  connectTimer = 0.0f;
  Show(UI_Reconnect, true);
}

// Puts the shell back at the login screen, whichever screen was open when the link went.
void UIManager::Reconnect() {
  isConnectTimer = false;
  Show(UI_Reconnect, false);
  Show(UI_login, true);
  // Screens are hidden by list, so a new one has to be added here or it would stay up over the
  // login. UI_NeedUpdate is not listed and keeps its state.
  for (const engine::ObjectHandle* screen :
       {&UI_AI, &UI_battle, &UI_gameover, &UI_GetReward, &UI_Loading, &UI_main_menu, &UI_Make,
        &UI_register, &UI_shop, &UI_weapon, &UI_Friend, &UI_Arena, &UI_Handbook, &UI_AIDelete,
        &UI_Challenge}) {
    Show(*screen, false);
  }
  // Hiding a screen does not close the panels inside it, so each manager resets its own;
  // UIPlanManager, for one, closes its made-part and confirm panels. A missing component is passed
  // over.
  if (auto* editor = ComponentOn<AIBagManager>(aiBagManager)) editor->InitPanel();
  if (auto* menu = ComponentOn<MM_manager>(UI_main_menu)) menu->InitPanel();
  if (auto* making = ComponentOn<UIPlanManager>(UI_Make)) making->InitPanel();
  if (auto* shop = ComponentOn<UIShopManager>(UI_shop)) shop->InitPanel();
  if (auto* friends = ComponentOn<UIFriendManager>(UI_FriendManager)) friends->InitPanel();
  if (auto* battle = ComponentOn<UIBattleManager>(UI_battle)) battle->InitPanel();
}

void UIManager::OnFocusChanged(bool focused) {
  if (!focused) {
    isPause = true;
    return;
  }
  // A gain of focus with no loss before it, such as a first report at launch, is ignored and
  // causes no link check.
  if (!isPause) return;
  isPeerHasUser = false;
  Show(UI_Loading, true);  // the watchdog is not started
  CallLater("CheckConnect", kCheckConnectDelay);
  isPause = false;
}

// Ends the overlay that OnFocusChanged put up, then either asks for a reconnect or sends the
// default request. With no ServerEngine on the reference or in the world, the link counts as lost.
void UIManager::CheckConnect() {
  Show(UI_Loading, false);
  ServerEngine* engine = ComponentOn<ServerEngine>(serverEngine);
  if (!engine) engine = ServerEngine::Instance(world());
  if (!engine || engine->CheckIfNeedReconnect()) {
    OpenReconnectUI();
  } else if (auto* reconnect = ComponentOn<ReconnectRequest>(reconnectRequest)) {
    // The referenced request is preferred, and the world is searched only when the reference
    // yields none, so one request at most is sent.
    reconnect->DefaultRequest();
  } else if (auto* found = world().FindComponent<ReconnectRequest>()) {
    found->DefaultRequest();
  }
  isPause = false;
}

void UIManager::LoginDone() {
  Show(UI_login, false);
  Show(UI_main_menu, true);
  // The main menu is already shown by now; if it carries no MM_manager, the music and the tutorial
  // check still follow.
  if (auto* menu = ComponentOn<MM_manager>(UI_main_menu)) {
    menu->SetEnemyRefreshTime();
    menu->InitADButton();
    menu->HideButtonsForTutorial();
  }
  PlayMMMusic();
  CheckTutorail();
}

void UIManager::EnterRegister() {
  Show(UI_login, false);
  Show(UI_register, true);
}

void UIManager::ExitRegister() {
  Show(UI_register, false);
  Show(UI_login, true);
}

void UIManager::OpenNeedUpdateUI() {
  Show(UI_NeedUpdate, true);
}

void UIManager::CloseNeedUpdateUI() {
  Show(UI_NeedUpdate, false);
}

}  // namespace kestrom
