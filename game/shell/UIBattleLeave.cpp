/*
 * Picks one of two leave buttons by the battle's mode and sends the matching exit message.
 * OnActivate sets the buttons, Update hides or restores them as another popup opens and closes,
 * and Leave reads the mode afresh when called.
 */
#include "game/shell/UIBattleLeave.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void UIBattleLeave::Describe(engine::ComponentDescriptor<UIBattleLeave>& d) {
  d.Field("playerManager", &UIBattleLeave::playerManager)
      .Field("uiManager", &UIBattleLeave::uiManager)
      .Field("exitBattle", &UIBattleLeave::exitBattle)
      .Field("exitArenaBattle", &UIBattleLeave::exitArenaBattle)
      .Field("hiddenWhileOpen", &UIBattleLeave::hiddenWhileOpen);
  d.Operation("Leave", &UIBattleLeave::Leave);
}

KESTROM_REGISTER_COMPONENT(UIBattleLeave);

// Without a PlayerManager the answer is false, so the ordinary exit is used.
bool UIBattleLeave::ToArena() const {
  const PlayerManager* players = ComponentOn<PlayerManager>(playerManager);
  if (!players) return false;
  return players->gameType == PlayerManager::GameType::Arena ||
         players->gameType == PlayerManager::GameType::ArenaReplay;
}

void UIBattleLeave::ShowTheFittingButton() {
  const bool toArena = ToArena();
  Show(exitBattle, !toArena);
  Show(exitArenaBattle, toArena);
}

// The flag has to match the button just shown. If the popup is already open, the next Update sees
// a difference and hides both.
void UIBattleLeave::OnActivate() {
  stoodAside_ = false;
  ShowTheFittingButton();
}

void UIBattleLeave::Update() {
  const engine::Object* popup = hiddenWhileOpen.get();
  const bool aside = popup && popup->activeInHierarchy();
  // Acts only when the popup's state changes, not every frame.
  if (aside == stoodAside_) return;
  stoodAside_ = aside;
  if (aside) {
    Show(exitBattle, false);
    Show(exitArenaBattle, false);
  } else {
    ShowTheFittingButton();
  }
}

void UIBattleLeave::Leave() {
  engine::Object* shell = uiManager.get();
  if (!shell) return;
  world().Send(*shell, ToArena() ? "ExitArenaBattle" : "ExitBattle", {}, engine::Required::Yes);
}

}  // namespace kestrom
