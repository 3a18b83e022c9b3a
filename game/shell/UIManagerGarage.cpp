/*
 * Moves the player between the main menu and the weapon, AI, AI delete and making screens. Where
 * the server has a say, a Request method sends the message and a Response method takes the reply
 * code: 0 goes on to the change of screens, and any other code writes to infoLabel and leaves the
 * current screen open. The weapon and AI screens share one BagRequest for entering and one
 * BagUpdateRequest for leaving, so UIswitch is set before each send to tell the uses apart. The
 * plain Enter and Exit methods check nothing themselves and change the screens at once.
 */
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/common/ComponentOn.h"
#include "game/garage/AIBagManager.h"
#include "game/garage/AIDeleteManager.h"
#include "game/garage/UIBagManager.h"
#include "game/net/BagRequest.h"
#include "game/net/BagUpdateRequest.h"
#include "game/net/EnterMakeRequest.h"
#include "game/shell/MM_manager.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIManager.h"
#include "game/shell/UIPlanManager.h"

namespace kestrom {

namespace {

// Shown for a failed reply on entering or leaving the weapon and AI screens; the making screen
// uses the other text.
constexpr const char* kNoItems = "未能取得道具信息";
constexpr const char* kTransferError = "数据传输错误";

// Prefers the component on the wired reference and falls back to a search of the world. The result
// is null when both fail, and callers then send nothing.
template <typename T>
T* RequestOn(engine::World& world, const engine::ObjectHandle& reference) {
  if (auto* found = ComponentOn<T>(reference)) return found;
  return world.FindComponent<T>();
}

}  // namespace

void UIManager::DescribeGarage(engine::ComponentDescriptor<UIManager>& d) {
  d.Field("UI_AIDelete", &UIManager::UI_AIDelete)
      .Field("aiBagManager", &UIManager::aiBagManager)
      .Field("infoLabel", &UIManager::infoLabel)
      .Field("bagRequest", &UIManager::bagRequest)
      .Field("bagUpdateRequest", &UIManager::bagUpdateRequest)
      .Field("enterMakeRequest", &UIManager::enterMakeRequest)
      .Field("uiBagmanager", &UIManager::uiBagmanager)
      .Operation("EnterUIWeaponRequest", &UIManager::EnterUIWeaponRequest)
      .Operation("EnterUIWeaponResponse", &UIManager::EnterUIWeaponResponse)
      .Operation("EnterUIWeapon", &UIManager::EnterUIWeapon)
      .Operation("ExitUIWeaponRequest", &UIManager::ExitUIWeaponRequest)
      .Operation("ExitUIWeaponResponse", &UIManager::ExitUIWeaponResponse)
      .Operation("ExitUIWeapon", &UIManager::ExitUIWeapon)
      .Operation("EnterUIAIRequest", &UIManager::EnterUIAIRequest)
      .Operation("EnterUIAIResponse", &UIManager::EnterUIAIResponse)
      .Operation("EnterUIAI", &UIManager::EnterUIAI)
      .Operation("ExitUIAIRequest", &UIManager::ExitUIAIRequest)
      .Operation("ExitUIAIResponse", &UIManager::ExitUIAIResponse)
      .Operation("ExitUIAI", &UIManager::ExitUIAI)
      .Operation("EnterUIAIDeleteRequest", &UIManager::EnterUIAIDeleteRequest)
      .Operation("EnterAIDelete", &UIManager::EnterAIDelete)
      .Operation("ExitAIDelete", &UIManager::ExitAIDelete)
      .Operation("EnterUIMakeRequest", &UIManager::EnterUIMakeRequest)
      .Operation("EnterUIMakeResponse", &UIManager::EnterUIMakeResponse)
      .Operation("ExitUIMake", &UIManager::ExitUIMake)
      .Operation("StageClear", &UIManager::StageClear);
}

void UIManager::EnterUIWeaponRequest() {
  if (auto* request = RequestOn<BagRequest>(world(), bagRequest)) {
    // The request object is shared with EnterUIAIRequest, which leaves 1 in this field, so it has
    // to be set on each use and before the send.
    request->UIswitch = 0;
    request->DefaultRequest();
  }
}

void UIManager::EnterUIWeaponResponse(int code) {
  if (code != 0) {
    SetLabelText(infoLabel, kNoItems);
    return;
  }
  EnterUIWeapon();
}

// Of the screens here, only the weapon screen changes the pose; ExitUIWeapon turns it back with
// ToArenaPose.
void UIManager::EnterUIWeapon() {
  ToGaragePose();
  Show(UI_main_menu, false);
  Show(UI_weapon, true);
  if (auto* screen = ComponentOn<UIBagManager>(uiBagmanager)) screen->InitData();
}

void UIManager::ExitUIWeaponRequest() {
  if (auto* request = RequestOn<BagUpdateRequest>(world(), bagUpdateRequest)) {
    request->UIswitch = 0;
    request->DefaultRequest();
  }
}

// A refused update keeps the weapon screen open, so the player is not taken to the menu after a
// save that failed.
void UIManager::ExitUIWeaponResponse(int code) {
  if (code != 0) {
    SetLabelText(infoLabel, kNoItems);
    return;
  }
  ExitUIWeapon();
}

void UIManager::ExitUIWeapon() {
  ToArenaPose();
  Show(UI_weapon, false);
  Show(UI_main_menu, true);
  // The enemy refresh time is set again on the way back, since the menu was hidden while the
  // player was in the garage.
  if (auto* menu = ComponentOn<MM_manager>(UI_main_menu)) menu->SetEnemyRefreshTime();
}

void UIManager::EnterUIAIRequest() {
  if (auto* request = RequestOn<BagRequest>(world(), bagRequest)) {
    request->UIswitch = 1;
    request->DefaultRequest();
  }
}

void UIManager::EnterUIAIResponse(int code) {
  if (code != 0) {
    SetLabelText(infoLabel, kNoItems);
    return;
  }
  EnterUIAI();
}

// Opens the editor over the same pose as the menu. InitData runs on each entry, so the editor is
// set up anew after every BagRequest reply.
void UIManager::EnterUIAI() {
  Show(UI_main_menu, false);
  Show(UI_AI, true);
  if (auto* editor = ComponentOn<AIBagManager>(aiBagManager)) editor->InitData();
}

void UIManager::ExitUIAIRequest() {
  if (auto* request = RequestOn<BagUpdateRequest>(world(), bagUpdateRequest)) {
    request->UIswitch = 1;
    request->DefaultRequest();
  }
}

// Same rule as for the weapon screen: any code but 0 leaves the AI editor open with the message in
// infoLabel.
void UIManager::ExitUIAIResponse(int code) {
  if (code != 0) {
    SetLabelText(infoLabel, kNoItems);
    return;
  }
  ExitUIAI();
}

void UIManager::ExitUIAI() {
  Show(UI_AI, false);
  Show(UI_main_menu, true);
  if (auto* menu = ComponentOn<MM_manager>(UI_main_menu)) menu->SetEnemyRefreshTime();
}

// Sends the update request, not the bag request, because the player comes from the AI editor. The
// value 2 sets this use apart from the two exits, which send 0 and 1.
void UIManager::EnterUIAIDeleteRequest() {
  if (auto* request = RequestOn<BagUpdateRequest>(world(), bagUpdateRequest)) {
    request->UIswitch = 2;
    request->DefaultRequest();
  }
}

void UIManager::EnterAIDelete() {
  Show(UI_AI, false);
  Show(UI_AIDelete, true);
  if (auto* screen = ComponentOn<AIDeleteManager>(UI_AIDelete)) screen->InitData();
}

// The delete list is cleared before the screen is hidden, so no marks are carried into the next
// visit. The player lands on the main menu, not back in the AI editor.
void UIManager::ExitAIDelete() {
  if (auto* screen = ComponentOn<AIDeleteManager>(UI_AIDelete)) screen->ClearDelList();
  Show(UI_AIDelete, false);
  Show(UI_main_menu, true);
}

void UIManager::EnterUIMakeRequest() {
  if (auto* request = RequestOn<EnterMakeRequest>(world(), enterMakeRequest)) {
    request->DefaultRequest();
  }
}

void UIManager::EnterUIMakeResponse(int code) {
  if (code != 0) {
    SetLabelText(infoLabel, kTransferError);
    return;
  }
  Show(UI_main_menu, false);
  Show(UI_Make, true);
  // Selecting bag position 0 also builds the plan grid and the material tiles. With no plans in
  // the bag, SelectPlan shows its info text in their place.
  if (auto* screen = ComponentOn<UIPlanManager>(UI_Make)) screen->SelectPlan(0);
}

void UIManager::ExitUIMake() {
  Show(UI_Make, false);
  Show(UI_main_menu, true);
  if (auto* menu = ComponentOn<MM_manager>(UI_main_menu)) menu->SetEnemyRefreshTime();
}

void UIManager::StageClear(int) {}

}  // namespace kestrom
