/*
 * Switches the shell between menu, battle and result screens by showing and hiding scene objects,
 * and changes camera pose, music and battle speed along with them. The four battle entries share
 * EnterBattleHiding, which brings up the rules panel. GameOver picks the win or lose screen from
 * the loser's tag, OpenGetUI shows the reward screen, and ExitBattle or ExitArenaBattle returns to
 * the main menu or the arena. Game mode and tutorial state come from the PlayerManager, which may
 * be absent, so its users test for null.
 */
#include "game/shell/UIManager.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/present/AudioSource.h"
#include "engine/ui/Localization.h"
#include "game/battle/MainCamera.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/common/DeviceOf.h"
#include "game/common/SideTags.h"
#include "game/shell/MM_manager.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIBattleManager.h"
#include "game/shell/UIGetRewardManager.h"

namespace kestrom {

void UIManager::Describe(engine::ComponentDescriptor<UIManager>& d) {
  d.Field("UI_main_menu", &UIManager::UI_main_menu)
      .Field("UI_battle", &UIManager::UI_battle)
      .Field("UI_gameover", &UIManager::UI_gameover)
      .Field("label_gameover", &UIManager::label_gameover)
      .Field("UI_GetReward", &UIManager::UI_GetReward)
      .Field("UI_Lose", &UIManager::UI_Lose)
      .Field("UI_TodayDone", &UIManager::UI_TodayDone)
      .Field("UI_Friend", &UIManager::UI_Friend)
      .Field("UI_Arena", &UIManager::UI_Arena)
      .Field("UI_Challenge", &UIManager::UI_Challenge)
      .Field("UI_WinRequestPanel", &UIManager::UI_WinRequestPanel)
      .Field("UI_WinReviewPanel", &UIManager::UI_WinReviewPanel)
      .Field("UI_AIHint", &UIManager::UI_AIHint)
      .Field("tutorialManager", &UIManager::tutorialManager)
      .Field("Camera", &UIManager::Camera)
      .Field("CameraLocation", &UIManager::CameraLocation)
      .Field("CameraLocationStart", &UIManager::CameraLocationStart)
      .Field("buttonExit", &UIManager::buttonExit)
      .Field("timeScaleButtonText", &UIManager::timeScaleButtonText)
      .Field("musicBattle", &UIManager::musicBattle)
      .Field("musicMM", &UIManager::musicMM)
      .Field("playerManager", &UIManager::playerManager)
      .Field("timeScale", &UIManager::timeScale)
      .Field("isPeerHasUser", &UIManager::isPeerHasUser)
      .Operation("EnterBattle", &UIManager::EnterBattle)
      .Operation("EnterFriendBattle", &UIManager::EnterFriendBattle)
      .Operation("EnterArenaBattle", &UIManager::EnterArenaBattle)
      .Operation("EnterChallengeBattle", &UIManager::EnterChallengeBattle)
      .Operation("ExitBattle", &UIManager::ExitBattle)
      .Operation("ExitArenaBattle", &UIManager::ExitArenaBattle)
      .Operation("CloseBattleExitButton", &UIManager::CloseBattleExitButton)
      .Operation("GameOver", &UIManager::GameOver)
      .Operation("OpenLoseUI", &UIManager::OpenLoseUI)
      .Operation("CloseLoseUI", &UIManager::CloseLoseUI)
      .Operation("OpenGetUI", &UIManager::OpenGetUI)
      .Operation("CloseGetUI", &UIManager::CloseGetUI)
      .Operation("OpenTodayDoneUI", &UIManager::OpenTodayDoneUI)
      .Operation("CloseTodayDoneUI", &UIManager::CloseTodayDoneUI)
      .Operation("CloseAIHintUI", &UIManager::CloseAIHintUI)
      .Operation("CheckTutorail", &UIManager::CheckTutorail)
      .Operation("QuitGame", &UIManager::QuitGame)
      .Operation("SetTimeScale", &UIManager::SetTimeScale)
      .Operation("ChangeTimeScale", &UIManager::ChangeTimeScale)
      .Operation("PlayMMMusic", &UIManager::PlayMMMusic)
      .Operation("StopMMMusic", &UIManager::StopMMMusic)
      .Operation("PlayBattleMusic", &UIManager::PlayBattleMusic)
      .Operation("StopBattleMusic", &UIManager::StopBattleMusic);
  // These helpers add further fields and operations to the same descriptor; DescribeAdverts, for
  // one, registers the advert members.
  DescribeConnection(d);
  DescribeGarage(d);
  DescribeMenus(d);
  DescribeAdverts(d);
  DescribeStartup(d);
}

KESTROM_REGISTER_COMPONENT(UIManager);

void UIManager::OnCreate() {
  timeScale = 1;
}

// Tries the linked object first, then searches the world. The result can be null, and callers must
// test it.
PlayerManager* UIManager::Players() const {
  if (auto* found = ComponentOn<PlayerManager>(playerManager)) return found;
  return world().FindComponent<PlayerManager>();
}

void UIManager::SetCameraPose(const engine::ObjectHandle& pose, bool follow) {
  engine::Object* camera = Camera.get();
  if (!camera) return;
  // Without a pose the camera stays where it is, but its controller still changes state below:
  // Batte when following, otherwise Setup.
  if (const engine::Object* at = pose.get()) {
    camera->SetPosition(at->position());
    camera->SetRotation(at->rotation());
  }
  if (auto* controller = camera->GetComponent<MainCamera>()) {
    controller->state = follow ? MainCamera::CameraState::Batte : MainCamera::CameraState::Setup;
  }
}

void UIManager::ToArenaPose() {
  SetCameraPose(CameraLocationStart, true);
}
void UIManager::ToGaragePose() {
  SetCameraPose(CameraLocation, false);
}

// The shared path into a battle. The entries differ in the screen passed as `leaving`, and the
// arena and challenge entries first hide the game-over screen. The win-request panel and the exit
// button are reset here because GameOver and CloseBattleExitButton may have changed them in an
// earlier battle.
void UIManager::EnterBattleHiding(const engine::ObjectHandle& leaving) {
  ToArenaPose();
  Show(leaving, false);
  Show(UI_battle, true);
  Show(UI_WinRequestPanel, false);
  Show(buttonExit, true);
  if (auto* battle = ComponentOn<UIBattleManager>(UI_battle)) {
    battle->RulesPanelAppear();
  } else {
    // The error is only logged: the battle screen stays open and the music still changes.
    engine::LogError("UIManager: the battle screen has no UIBattleManager; no count starts");
  }
  StopMMMusic();
  PlayBattleMusic();
}

void UIManager::EnterBattle() {
  EnterBattleHiding(UI_main_menu);
}
void UIManager::EnterFriendBattle() {
  EnterBattleHiding(UI_Friend);
}

void UIManager::EnterArenaBattle() {
  Show(UI_gameover, false);
  EnterBattleHiding(UI_Arena);
}

void UIManager::EnterChallengeBattle() {
  Show(UI_gameover, false);
  EnterBattleHiding(UI_Challenge);
}

void UIManager::ExitBattle() {
  Show(UI_GetReward, false);
  Show(UI_Lose, false);
  Show(UI_battle, false);
  Show(UI_main_menu, true);
  if (auto* menu = ComponentOn<MM_manager>(UI_main_menu)) {
    menu->SetEnemyRefreshTime();
    menu->HideButtonsForTutorial();
    menu->InitADButton();
  }
  Show(UI_gameover, false);
  StopBattleMusic();
  PlayMMMusic();
  // Comes last, with the main menu already shown, as it may start the day's tutorial chapter.
  CheckTutorail();
}

// Mirrors ExitBattle but returns to the arena screen, without the main menu's refresh or the
// tutorial check.
void UIManager::ExitArenaBattle() {
  Show(UI_GetReward, false);
  Show(UI_Lose, false);
  Show(UI_battle, false);
  Show(UI_Arena, true);
  Show(UI_gameover, false);
  StopBattleMusic();
  PlayMMMusic();
}

void UIManager::CloseBattleExitButton() {
  Show(buttonExit, false);
}

// Player 2 as the loser means a win, player 1 a defeat. A tag that matches neither shows only the
// game-over screen and resets the speed.
void UIManager::GameOver(std::string loserTag) {
  Show(UI_gameover, true);
  const PlayerManager* players = Players();
  if (loserTag == kPlayer2Tag) {
    // Both tests are false without a PlayerManager, so a win then opens UI_WinRequestPanel. A
    // Normal battle won during the tutorial opens that panel too; won outside it, the battle opens
    // UI_WinReviewPanel.
    const bool normal = players && players->gameType == PlayerManager::GameType::Normal;
    const bool inTutorial = players && players->user && players->user->IsInTutorial;
    // A won story battle asks for a review of the beaten robot; the review sends the win.
    if (!normal || inTutorial) {
      Show(UI_WinRequestPanel, true);
    } else {
      Show(UI_WinReviewPanel, true);
    }
    SetLabelText(label_gameover, "YOU WIN!");
  } else if (loserTag == kPlayer1Tag) {
    OpenLoseUI();
    SetLabelText(label_gameover, "YOU LOSE!");
  }
  // Returns a battle running at speed 3 to 1, for the clock and the button text alike.
  SetTimeScale(1);
}

void UIManager::OpenLoseUI() {
  Show(UI_GetReward, false);
  Show(UI_Lose, true);
}

void UIManager::CloseLoseUI() {
  Show(UI_Lose, false);
}

void UIManager::OpenGetUI() {
  Show(UI_WinReviewPanel, false);
  Show(UI_WinRequestPanel, false);
  const PlayerManager* players = Players();
  // False without a PlayerManager, so labelGet is the one shown then.
  const bool noReward = players && (players->gameType == PlayerManager::GameType::Friendly ||
                                    players->gameType == PlayerManager::GameType::Test);
  auto* reward = ComponentOn<UIGetRewardManager>(UI_GetReward);
  if (reward) {
    Show(reward->labelNoGet, noReward);
    Show(reward->labelGet, !noReward);
  }
  Show(UI_GetReward, true);
  Show(UI_Lose, false);
  if (reward) reward->FxPlay();
}

void UIManager::CloseGetUI() {
  Show(UI_GetReward, false);
}
void UIManager::OpenTodayDoneUI() {
  Show(UI_TodayDone, true);
}
void UIManager::CloseTodayDoneUI() {
  Show(UI_TodayDone, false);
}
void UIManager::CloseAIHintUI() {
  Show(UI_AIHint, false);
}

void UIManager::CheckTutorail() {
  const PlayerManager* players = Players();
  if (!players || !players->user || !players->user->IsInTutorial) return;
  const int today = players->user->EnemyTodayNum;
  // Only 1 to 10 start a chapter; a user outside that range gets none, even while the tutorial
  // flag is set.
  if (today < 1 || today > 10) return;
  engine::Object* tutorial = tutorialManager.get();
  if (!tutorial) {
    engine::LogWarning("UIManager: no tutorial in the scene; chapter {} does not start", today);
    return;
  }
  // The first step of a chapter is ten times its number plus one: chapter 3 sends 31, chapter 10
  // sends 101.
  world().Send(*tutorial, "StepBeginByID", today * 10 + 1, engine::Required::Yes);
}

void UIManager::QuitGame() {
  if (engine::Device* device = DeviceOf(world())) device->Quit();
}

// Keeps the number for ChangeTimeScale as well as applying it to the world's clock, so speed
// changes should go through here to keep both in step.
void UIManager::SetTimeScale(int n) {
  timeScale = n;
  world().time().SetTimeScale(static_cast<float>(n));
  // The button names the speed the next press gives: at 1 it offers 3, at 3 it offers 1. Any other
  // number changes the clock but leaves the text as it was.
  const char* key = n == 1 ? "UI_Battle_3Speed" : n == 3 ? "UI_Battle_1Speed" : nullptr;
  if (!key) return;
  const auto* localization = world().GetService<engine::ui::Localization>();
  // Without the localization service the key itself is shown.
  SetLabelText(timeScaleButtonText, localization ? localization->Get(key) : std::string(key));
}

// Toggles between 1 and 3; from any other value a press does nothing.
void UIManager::ChangeTimeScale() {
  if (timeScale == 3) {
    SetTimeScale(1);
  } else if (timeScale == 1) {
    SetTimeScale(3);
  }
}

namespace {
// A handle without an AudioSource is skipped, so a scene may leave a track unset.
void PlayOrStop(const engine::ObjectHandle& music, bool play) {
  if (auto* source = ComponentOn<engine::AudioSource>(music)) {
    if (play) {
      source->Play();
    } else {
      source->Stop();
    }
  }
}
}  // namespace

void UIManager::PlayMMMusic() {
  PlayOrStop(musicMM, true);
}
void UIManager::StopMMMusic() {
  PlayOrStop(musicMM, false);
}
void UIManager::PlayBattleMusic() {
  PlayOrStop(musicBattle, true);
}
void UIManager::StopBattleMusic() {
  PlayOrStop(musicBattle, false);
}

}  // namespace kestrom
