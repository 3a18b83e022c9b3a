#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

class PlayerManager;

// The shell's screen switcher. This part holds the battle's side of it: entering a battle of
// each mode, the game-over routing to the review or win-request panel, the reward and lose
// popups, the battle speed and the camera poses.
class UIManager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIManager>& d);

  void OnCreate() override;

  // Battle entries, one per kind of start.
  void EnterBattle();
  void EnterFriendBattle();
  void EnterArenaBattle();
  void EnterChallengeBattle();
  void ExitBattle();
  void ExitArenaBattle();
  void CloseBattleExitButton();

  // The result: `loserTag` is the side tag of the robot that lost.
  void GameOver(std::string loserTag);
  void OpenLoseUI();
  void CloseLoseUI();
  void OpenGetUI();
  void CloseGetUI();
  void OpenTodayDoneUI();
  void CloseTodayDoneUI();

  // Battle speed: only 1 and 3 are used.
  void SetTimeScale(int n);
  void ChangeTimeScale();

  void PlayMMMusic();
  void StopMMMusic();
  void PlayBattleMusic();
  void StopBattleMusic();

  // Camera poses: the arena pose follows the robots, the garage pose stands still.
  void ToArenaPose();
  void ToGaragePose();

  // Screen roots.
  engine::ObjectHandle UI_main_menu;
  engine::ObjectHandle UI_battle;
  engine::ObjectHandle UI_gameover;
  engine::ObjectHandle label_gameover;
  engine::ObjectHandle UI_GetReward;
  engine::ObjectHandle UI_Lose;
  engine::ObjectHandle UI_TodayDone;
  engine::ObjectHandle UI_Friend;
  engine::ObjectHandle UI_Arena;
  engine::ObjectHandle UI_Challenge;
  engine::ObjectHandle UI_WinRequestPanel;
  engine::ObjectHandle UI_WinReviewPanel;
  // Further references.
  engine::ObjectHandle Camera;
  engine::ObjectHandle CameraLocation;
  engine::ObjectHandle CameraLocationStart;
  engine::ObjectHandle buttonExit;
  engine::ObjectHandle timeScaleButtonText;
  engine::ObjectHandle musicBattle;
  engine::ObjectHandle musicMM;
  engine::ObjectHandle playerManager;

  int timeScale = 1;
  // Set by a successful login; most requests go only while it is set.
  bool isPeerHasUser = false;

 private:
  PlayerManager* Players() const;
  void EnterBattleHiding(const engine::ObjectHandle& leaving);
  void SetCameraPose(const engine::ObjectHandle& pose, bool follow);
};

}  // namespace kestrom
