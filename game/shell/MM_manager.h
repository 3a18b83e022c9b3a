#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/DateTime.h"

namespace kestrom {

class PlayerManager;

// The main menu's controller, as far as login and reconnection use it: the enemy countdown's
// base time, the tutorial's hidden buttons, the arena button pair, the advert button and the
// reset of its panels.
class MM_manager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<MM_manager>& d);

  void SetEnemyRefreshTime();
  void HideButtonsForTutorial();
  void SetArenaButton();
  void InitADButton();
  void InitPanel();
  void OpenArenaPanel();
  void CloseArenaPanel();
  void OpenArenaError();
  void OpenADGemPanel();
  void CLoseADGemPanel();
  // The advert error line for two seconds.
  void ViewADError();
  void CloseADError();
  void OpenNoArenaPanel();
  void CloseNoArenaPanel();
  void OpenNoChallengePanel();
  void CloseNoChallengePanel();

  engine::ObjectHandle skipPanel;
  engine::ObjectHandle noSkipPanel;
  engine::ObjectHandle skipBackGround;
  engine::ObjectHandle playerManager;
  engine::ObjectHandle testPanel;
  engine::ObjectHandle uiManager;
  engine::ObjectHandle enemyRefreshHint;
  engine::ObjectHandle enemyRefreshTime;
  DateTime refreshTime;  // written by the login reply outside the tutorial
  engine::ObjectHandle buttonArenaCreate;
  engine::ObjectHandle buttonArenaEnter;
  engine::ObjectHandle openArenaPanel;
  engine::ObjectHandle labelOpenArenaError;
  engine::ObjectHandle buttonAD;
  engine::ObjectHandle ADGemPanel;
  engine::ObjectHandle buttonShop;
  engine::ObjectHandle buttonMake;
  engine::ObjectHandle buttonFriend;
  engine::ObjectHandle buttonTestCopy;
  engine::ObjectHandle buttonTest;
  engine::ObjectHandle buttonChallenge;
  engine::ObjectHandle buttonHandbook;
  engine::ObjectHandle buttonGear;
  engine::ObjectHandle buttonAI;
  engine::ObjectHandle labelADError;
  engine::ObjectHandle panelNoArena;
  engine::ObjectHandle textNoArena;
  engine::ObjectHandle panelNoChallenge;
  engine::ObjectHandle textNoChallenge;

 private:
  PlayerManager* Players() const;
  void WriteCountdown();
};

}  // namespace kestrom
