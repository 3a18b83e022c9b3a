// The shell's side of the menus' screens that open on a server reply: the shop, the handbook,
// the arena, the challenge ladder and the friend list.
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/net/EnterChallengeRequest.h"
#include "game/net/EnterShopRequest.h"
#include "game/net/ExitShopRequest.h"
#include "game/records/ProtocolCodes.h"
#include "game/shell/MM_manager.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIChallengeManager.h"
#include "game/shell/UIFriendManager.h"
#include "game/shell/UIHandbookManager.h"
#include "game/shell/UIManager.h"
#include "game/shell/UIShopManager.h"

namespace kestrom {

namespace {

// Replies arrive as plain int codes, so the enum values are cast once here and compared as int
// below.
constexpr int kSuccess = static_cast<int>(ReturnCode::Success);
constexpr int kRefresh = static_cast<int>(ReturnCode::Refresh);
constexpr const char* kNoItems = "未能取得道具信息";

// The wired reference wins over a search of the world, so a scene with several components of a
// type can still name the one to use. Callers check for null.
template <typename T>
T* Found(engine::World& world, const engine::ObjectHandle& reference) {
  if (auto* found = ComponentOn<T>(reference)) return found;
  return world.FindComponent<T>();
}

}  // namespace

void UIManager::DescribeMenus(engine::ComponentDescriptor<UIManager>& d) {
  d.Field("infoLabel", &UIManager::infoLabel)
      .Field("friendManager", &UIManager::friendManager)
      .Field("enterShopRequest", &UIManager::enterShopRequest)
      .Field("exitShopRequest", &UIManager::exitShopRequest)
      .Field("enterChallengeRequest", &UIManager::enterChallengeRequest)
      .Operation("EnterUIShopRequest", &UIManager::EnterUIShopRequest)
      .Operation("EnterUIShop", &UIManager::EnterUIShop)
      .Operation("ExitUIShopRequest", &UIManager::ExitUIShopRequest)
      .Operation("ExitUIShopResponse", &UIManager::ExitUIShopResponse)
      .Operation("ExitUIShop", &UIManager::ExitUIShop)
      .Operation("EnterUIHandbook", &UIManager::EnterUIHandbook)
      .Operation("ExitUIHandbook", &UIManager::ExitUIHandbook)
      .Operation("EnterUIArena", &UIManager::EnterUIArena)
      .Operation("ExitUIArena", &UIManager::ExitUIArena)
      .Operation("EnterUIChallengeRequest", &UIManager::EnterUIChallengeRequest)
      .Operation("EnterUIChallenge", &UIManager::EnterUIChallenge)
      .Operation("ExitUIChallenge", &UIManager::ExitUIChallenge)
      .Operation("EnterFriendUI", &UIManager::EnterFriendUI)
      .Operation("ExitFriendUI", &UIManager::ExitFriendUI)
      .Operation("EnterVS", &UIManager::EnterVS);
}

// Only sends the message; the main menu stays up until EnterUIShop receives an accepted code.
void UIManager::EnterUIShopRequest() {
  if (auto* request = Found<EnterShopRequest>(world(), enterShopRequest)) request->DefaultRequest();
}

// Two codes let the player in. Success opens the shop as it is, Refresh opens its get panel as
// well, and any other code leaves the main menu showing.
void UIManager::EnterUIShop(int code) {
  if (code != kSuccess && code != kRefresh) return;
  Show(UI_main_menu, false);
  Show(UI_shop, true);
  UIShopManager* shop = ComponentOn<UIShopManager>(UI_shop);
  // The screens have already changed at this point, so a shop object without its manager still
  // opens, only without parts or balances set.
  if (!shop) return;
  if (code == kRefresh) shop->OpenShopGetPanel();
  shop->InitPartPanel();
  shop->SetGoldGem();
}

void UIManager::ExitUIShopRequest() {
  if (auto* request = Found<ExitShopRequest>(world(), exitShopRequest)) request->DefaultRequest();
}

// A refused exit keeps the shop open and explains itself in infoLabel, whereas a refused entry
// returns without a message.
void UIManager::ExitUIShopResponse(int code) {
  if (code != kSuccess) {
    SetLabelText(infoLabel, kNoItems);
    return;
  }
  ExitUIShop();
}

void UIManager::ExitUIShop() {
  Show(UI_shop, false);
  Show(UI_main_menu, true);
  if (auto* menu = ComponentOn<MM_manager>(UI_main_menu)) menu->SetEnemyRefreshTime();
}

// Needs a Success reply; Refresh has no meaning here and is turned away like any other code.
void UIManager::EnterUIHandbook(int code) {
  if (code != kSuccess) return;
  Show(UI_main_menu, false);
  Show(UI_Handbook, true);
  if (auto* handbook = ComponentOn<UIHandbookManager>(UI_Handbook)) {
    // The plan list is built before position 0 is selected, so that the selection has a list to
    // refer to.
    handbook->InitPlanBag();
    handbook->SelectPlan(0);
  }
}

void UIManager::ExitUIHandbook() {
  Show(UI_main_menu, true);
  Show(UI_Handbook, false);
}

// Takes no reply code and changes the screens at once, unlike the shop, handbook, challenge and
// friend entries.
void UIManager::EnterUIArena() {
  Show(UI_main_menu, false);
  Show(UI_Arena, true);
}

void UIManager::ExitUIArena() {
  Show(UI_main_menu, true);
  Show(UI_Arena, false);
  if (auto* menu = ComponentOn<MM_manager>(UI_main_menu)) menu->SetEnemyRefreshTime();
  // Gold and gems are set again after the arena, along with the menu's enemy refresh time.
  // Players() may give null, and the balances are then left alone.
  if (PlayerManager* players = Players()) players->SetGoldAndGem();
}

void UIManager::EnterUIChallengeRequest() {
  if (auto* request = Found<EnterChallengeRequest>(world(), enterChallengeRequest)) {
    request->DefaultRequest();
  }
}

// The reply to EnterUIChallengeRequest. InitUI runs on every accepted entry, so the ladder is set
// up afresh each time.
void UIManager::EnterUIChallenge(int code) {
  if (code != kSuccess) return;
  Show(UI_main_menu, false);
  Show(UI_Challenge, true);
  if (auto* challenge = ComponentOn<UIChallengeManager>(UI_Challenge)) challenge->InitUI();
}

void UIManager::ExitUIChallenge() {
  Show(UI_main_menu, true);
  Show(UI_Challenge, false);
}

void UIManager::EnterFriendUI(int code) {
  if (code != kSuccess) return;
  Show(UI_main_menu, false);
  // The list is initialised before the friend screen is shown, so the player does not first see
  // the rows of an earlier visit. If no manager is found, the screen opens all the same.
  if (auto* friends = Found<UIFriendManager>(world(), friendManager)) friends->InitFriendList();
  Show(UI_Friend, true);
}

void UIManager::ExitFriendUI() {
  Show(UI_Friend, false);
  Show(UI_main_menu, true);
}

// Only clears the main menu away; nothing is shown in its place here.
void UIManager::EnterVS() {
  Show(UI_main_menu, false);
}

}  // namespace kestrom
