#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/DateTime.h"

namespace kestrom {

class PlayerManager;

// The main menu's controller: the enemy countdown, the buttons hidden during the tutorial, the
// arena button pair, the advert button and the menu's small panels. Without a signed-in user
// (a language switch before any login reaches a closed menu too) its operations change nothing.
class MM_manager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<MM_manager>& d);

  // The menu's first showing, after the shell has read the platform.
  void Start() override { AndroidManager(); }

  void SetEnemyRefreshTime();
  // The toolkit's language switch: the countdown and the hint rewritten.
  void OnLocalize();
  void OpenSkipPanel();
  void CloseSkipPanel();
  void OpenTestPanelCopy();
  void OpenTestPanelNoData();
  void CloseTestPanel();
  // The arena-enter button is not offered on Android.
  void AndroidManager();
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
  engine::ObjectHandle testLabelNoData;
  engine::ObjectHandle testLabelCopy;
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
  // The signed-in user's player manager; none logs once for the menu's lifetime.
  PlayerManager* SignedIn(const char* operation);
  bool reportedNoUser_ = false;
  void WriteCountdown();
};

}  // namespace kestrom
