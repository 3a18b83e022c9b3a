#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

class ADRequest;
class PlayerManager;

// The shell's screen switcher. UIManager.cpp holds the battle's side of it: entering a battle
// of each mode, the game-over routing to the review or win-request panel, the reward and lose
// popups, the battle speed and the camera poses. UIManagerConnection.cpp holds the loading
// overlay with its response watchdog, the reconnection and the login screens.
class UIManager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIManager>& d);

  void OnCreate() override;
  void Start() override;
  void Update() override;

  enum class BuildType { IOS = 0, Android = 1 };

  // Start-up (UIManagerStartup.cpp): the music setting, the platform, the language.
  void SetMusic();
  void CheckBuildType();
  void OpenLanguage();
  // Stores the toolkit's current language as the "Language" setting.
  void SetLanguage();
  // The chooser's confirm button.
  void CloseLanguage();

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
  void CloseAIHintUI();
  // After a login and after every battle: the day's tutorial chapter while the tutorial runs.
  void CheckTutorail();
  // Ends the application through the device.
  void QuitGame();

  // Battle speed: only 1 and 3 are used.
  void SetTimeScale(int n);
  void ChangeTimeScale();

  void PlayMMMusic();
  void StopMMMusic();
  void PlayBattleMusic();
  void StopBattleMusic();

  // The loading overlay and the response watchdog (20 s of game time).
  void LoadingStart();
  void LoadingEnd();
  void OpenReconnectUI();
  // Back to the login form: the reconnect screen's button and a refused reconnection.
  void Reconnect();
  // Two seconds after focus came back: the reconnect screen if the link is down, else the
  // reconnection request.
  void CheckConnect();
  void OnFocusChanged(bool focused);

  // Login and registration screens.
  void LoginDone();
  void EnterRegister();
  void ExitRegister();
  void OpenNeedUpdateUI();
  void CloseNeedUpdateUI();

  // The garage, the making screen and the card deletion screen, through the bag, bag update and
  // enter-make requests (UIManagerGarage.cpp). The responses take the reply's return code.
  void EnterUIWeaponRequest();
  void EnterUIWeaponResponse(int code);
  void EnterUIWeapon();
  void ExitUIWeaponRequest();
  void ExitUIWeaponResponse(int code);
  void ExitUIWeapon();
  void EnterUIAIRequest();
  void EnterUIAIResponse(int code);
  void EnterUIAI();
  void ExitUIAIRequest();
  void ExitUIAIResponse(int code);
  void ExitUIAI();
  void EnterUIAIDeleteRequest();
  void EnterAIDelete();
  void ExitAIDelete();
  void EnterUIMakeRequest();
  void EnterUIMakeResponse(int code);
  void ExitUIMake();
  // The skip and win replies name the stage reached; nothing is done with it.
  void StageClear(int stage);
  // The menus' screens that open on a server reply (UIManagerMenus.cpp): `code` is the reply's
  // return code.
  void EnterUIShopRequest();
  void EnterUIShop(int code);
  void ExitUIShopRequest();
  void ExitUIShopResponse(int code);
  void ExitUIShop();
  void EnterUIHandbook(int code);
  void ExitUIHandbook();
  void EnterUIArena();
  void ExitUIArena();
  void EnterUIChallengeRequest();
  void EnterUIChallenge(int code);
  void ExitUIChallenge();
  void EnterFriendUI(int code);
  void ExitFriendUI();
  void EnterVS();

  // Rewarded adverts (UIManagerAdverts.cpp): the advert button and what the back-ends report.
  // The SDK's callbacks take the placement id and the SDK's message; the channel's answers are
  // named messages without argument.
  void InitAD();
  void AD();
  // The device's Android id; empty off Android. A device id: never logged or shown.
  std::string GetAndroidID() const;
  void actionRewardDidOpenCallback(const std::string& placementId, const std::string& message);
  void actionRewardDidGivenCallback(const std::string& placementId, const std::string& message);
  void actionRewardDidCloseCallback(const std::string& placementId, const std::string& message);
  void actionForRewardLoadSuccess(const std::string& placementId, const std::string& message);
  void actionForRewardLoadFail(const std::string& placementId, const std::string& message);
  void onVideoAdLoaded();
  void onVideoAdShow();
  void onVideoAdFailed();
  void onVideoAdClicked();
  void onVideoAdClosed();
  void onInitSDKSuccess();
  void onInitSDKFailed();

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
  engine::ObjectHandle UI_weapon;
  engine::ObjectHandle UI_AI;
  engine::ObjectHandle UI_login;
  engine::ObjectHandle UI_register;
  engine::ObjectHandle UI_Make;
  engine::ObjectHandle UI_Loading;
  engine::ObjectHandle UI_Reconnect;
  engine::ObjectHandle UI_NeedUpdate;
  engine::ObjectHandle UI_shop;
  engine::ObjectHandle UI_Handbook;
  engine::ObjectHandle UI_Language;
  engine::ObjectHandle UI_AIHint;
  engine::ObjectHandle tutorialManager;
  // Further references.
  engine::ObjectHandle Camera;
  engine::ObjectHandle CameraLocation;
  engine::ObjectHandle CameraLocationStart;
  engine::ObjectHandle buttonExit;
  engine::ObjectHandle timeScaleButtonText;
  engine::ObjectHandle musicBattle;
  engine::ObjectHandle musicMM;
  engine::ObjectHandle playerManager;
  engine::ObjectHandle UI_FriendManager;
  engine::ObjectHandle reconnectRequest;
  engine::ObjectHandle serverEngine;
  engine::ObjectHandle UI_AIDelete;
  engine::ObjectHandle aiBagManager;  // the AI editor's controller
  engine::ObjectHandle infoLabel;     // the main menu's information line
  engine::ObjectHandle bagRequest;
  engine::ObjectHandle bagUpdateRequest;
  engine::ObjectHandle enterMakeRequest;
  engine::ObjectHandle uiBagmanager;  // the build screen's controller
  // The menus' screens.
  engine::ObjectHandle friendManager;
  engine::ObjectHandle enterShopRequest;
  engine::ObjectHandle exitShopRequest;
  engine::ObjectHandle enterChallengeRequest;
  engine::ObjectHandle adRequest;
  engine::ObjectHandle MMInfo;  // the main menu's advert status line
  // The SDK is set up with its callbacks, or the channel reported a loaded video. Never cleared.
  bool ADinited = false;

  int timeScale = 1;
  BuildType buildType = BuildType::IOS;
  int language = 0;  // as last read or written: 0 not chosen, 1 Chinese, 2 English
  // Set by a successful login or reconnection; most requests go only while it is set. Cleared
  // when the game regains focus.
  bool isPeerHasUser = false;
  bool isConnectTimer = false;  // the response watchdog runs
  float connectTimer = 0.0f;    // game seconds it has counted
  bool isPause = false;         // focus was lost and not yet regained
  // An advert reward is owed; the advert button claims it without a video. Only the reward
  // reply's success clears it.
  bool lookAD = false;
  // The advert back-end, a scene setting; a number that names neither shows no advert button.
  enum class ADType { ADNetwork = 0, ADZanvik = 1 };
  ADType ADBuild = ADType::ADNetwork;

 private:
  static void DescribeConnection(engine::ComponentDescriptor<UIManager>& d);
  static void DescribeGarage(engine::ComponentDescriptor<UIManager>& d);
  static void DescribeMenus(engine::ComponentDescriptor<UIManager>& d);
  static void DescribeAdverts(engine::ComponentDescriptor<UIManager>& d);
  static void DescribeStartup(engine::ComponentDescriptor<UIManager>& d);
  void ApplyStartSettings();
  void StartLanguage();
  ADRequest* Advert() const;
  bool LinkDown() const;
  void ClaimOwedReward();
  PlayerManager* Players() const;
  void EnterBattleHiding(const engine::ObjectHandle& leaving);
  void SetCameraPose(const engine::ObjectHandle& pose, bool follow);
};

}  // namespace kestrom
