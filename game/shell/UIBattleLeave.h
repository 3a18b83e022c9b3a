#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

class PlayerManager;

// The way out of a battle: back to the arena screen after an arena battle or its replay, to the
// main menu after any other. On a popup it shows the one of its two leave buttons that fits the
// battle it opens after; on a button, `Leave` takes that way itself.
class UIBattleLeave : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIBattleLeave>& d);

  void OnActivate() override;
  void Update() override;
  // UIManager.ExitArenaBattle or UIManager.ExitBattle, by the battle's mode.
  void Leave();
  bool ToArena() const;

  engine::ObjectHandle playerManager;
  engine::ObjectHandle uiManager;
  engine::ObjectHandle exitBattle;       // the button bound to ExitBattle; optional
  engine::ObjectHandle exitArenaBattle;  // the button bound to ExitArenaBattle; optional
  // A popup with a way out of its own (the reward popup over the game-over panel): while it is
  // open these buttons step aside, so the player sees one way out. Optional.
  engine::ObjectHandle hiddenWhileOpen;

 private:
  void ShowTheFittingButton();
  bool stoodAside_ = false;
};

}  // namespace kestrom
