/*
 * Shows and hides the menu's panels, buttons and hints according to the user's record and the
 * shell's settings. Players finds the PlayerManager; operations that make no sense without a user
 * go through SignedIn, which refuses them, while the others fall back to defaults such as 0 or
 * false. The refresh countdown is written in one place, for both the refresh and a language
 * change. Several operations set the same buttons, so their order matters.
 */
#include "game/shell/MM_manager.h"

#include <chrono>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextFormat.h"
#include "engine/ui/UIAlphaTween.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/common/DeviceOf.h"
#include "game/common/LocalText.h"
#include "game/shell/ElapsedTime.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void MM_manager::Describe(engine::ComponentDescriptor<MM_manager>& d) {
  // Calls by name depend on these strings: ViewADError, for one, schedules "CloseADError" as text.
  // Renaming an operation means changing its callers as well, and odd spellings such as
  // "CLoseADGemPanel" count.
  d.Field("skipPanel", &MM_manager::skipPanel)
      .Field("noSkipPanel", &MM_manager::noSkipPanel)
      .Field("skipBackGround", &MM_manager::skipBackGround)
      .Field("playerManager", &MM_manager::playerManager)
      .Field("testPanel", &MM_manager::testPanel)
      .Field("testLabelNoData", &MM_manager::testLabelNoData)
      .Field("testLabelCopy", &MM_manager::testLabelCopy)
      .Field("uiManager", &MM_manager::uiManager)
      .Field("enemyRefreshHint", &MM_manager::enemyRefreshHint)
      .Field("enemyRefreshTime", &MM_manager::enemyRefreshTime)
      .Field("buttonArenaCreate", &MM_manager::buttonArenaCreate)
      .Field("buttonArenaEnter", &MM_manager::buttonArenaEnter)
      .Field("openArenaPanel", &MM_manager::openArenaPanel)
      .Field("labelOpenArenaError", &MM_manager::labelOpenArenaError)
      .Field("buttonAD", &MM_manager::buttonAD)
      .Field("ADGemPanel", &MM_manager::ADGemPanel)
      .Field("buttonShop", &MM_manager::buttonShop)
      .Field("buttonMake", &MM_manager::buttonMake)
      .Field("buttonFriend", &MM_manager::buttonFriend)
      .Field("buttonTestCopy", &MM_manager::buttonTestCopy)
      .Field("buttonTest", &MM_manager::buttonTest)
      .Field("buttonChallenge", &MM_manager::buttonChallenge)
      .Field("buttonHandbook", &MM_manager::buttonHandbook)
      .Field("buttonGear", &MM_manager::buttonGear)
      .Field("buttonAI", &MM_manager::buttonAI)
      .Field("labelADError", &MM_manager::labelADError)
      .Field("panelNoArena", &MM_manager::panelNoArena)
      .Field("textNoArena", &MM_manager::textNoArena)
      .Field("panelNoChallenge", &MM_manager::panelNoChallenge)
      .Field("textNoChallenge", &MM_manager::textNoChallenge)
      .Operation("OpenArenaPanel", &MM_manager::OpenArenaPanel)
      .Operation("CloseArenaPanel", &MM_manager::CloseArenaPanel)
      .Operation("OpenArenaError", &MM_manager::OpenArenaError)
      .Operation("OpenADGemPanel", &MM_manager::OpenADGemPanel)
      .Operation("CLoseADGemPanel", &MM_manager::CLoseADGemPanel)
      .Operation("ViewADError", &MM_manager::ViewADError)
      .Operation("CloseADError", &MM_manager::CloseADError)
      .Operation("OpenNoArenaPanel", &MM_manager::OpenNoArenaPanel)
      .Operation("CloseNoArenaPanel", &MM_manager::CloseNoArenaPanel)
      .Operation("OpenNoChallengePanel", &MM_manager::OpenNoChallengePanel)
      .Operation("CloseNoChallengePanel", &MM_manager::CloseNoChallengePanel)
      .Operation("SetEnemyRefreshTime", &MM_manager::SetEnemyRefreshTime)
      .Operation("HideButtonsForTutorial", &MM_manager::HideButtonsForTutorial)
      .Operation("SetArenaButton", &MM_manager::SetArenaButton)
      .Operation("InitADButton", &MM_manager::InitADButton)
      .Operation("InitPanel", &MM_manager::InitPanel)
      .Operation("OnLocalize", &MM_manager::OnLocalize)
      .Operation("OpenSkipPanel", &MM_manager::OpenSkipPanel)
      .Operation("CloseSkipPanel", &MM_manager::CloseSkipPanel)
      .Operation("OpenTestPanelCopy", &MM_manager::OpenTestPanelCopy)
      .Operation("OpenTestPanelNoData", &MM_manager::OpenTestPanelNoData)
      .Operation("CloseTestPanel", &MM_manager::CloseTestPanel)
      .Operation("AndroidManager", &MM_manager::AndroidManager);
}

KESTROM_REGISTER_COMPONENT(MM_manager);

PlayerManager* MM_manager::Players() const {
  // The assigned handle wins; the search through the world covers one that is empty or leads to an
  // object without the component.
  if (auto* found = ComponentOn<PlayerManager>(playerManager)) return found;
  return world().FindComponent<PlayerManager>();
}

PlayerManager* MM_manager::SignedIn(const char* operation) {
  PlayerManager* players = Players();
  if (players && players->user) return players;
  // The operations share this one flag, so the log names only the first that was refused and
  // repeated calls do not flood it.
  if (!reportedNoUser_) {
    engine::LogWarning("MM_manager.{}: no player is signed in; the menu is left as it is",
                       operation);
    reportedNoUser_ = true;
  }
  return nullptr;
}

void MM_manager::WriteCountdown() {
  // The period is 10 hours from refreshTime. With 2 hours 15 minutes gone the parts are 10 - 2 = 8
  // and 60 - 15 = 45, handed to the format in that order.
  const CountdownParts left = CountdownLeft(world(), refreshTime, 10);
  const auto* localization = world().GetService<engine::ui::Localization>();
  // Without the localization service the key itself serves as the format.
  const std::string format =
      localization ? localization->Get("UI_MM_EnemyTime") : std::string("UI_MM_EnemyTime");
  const engine::ui::FormatArg args[] = {left.hours, left.minutes};
  SetLabelText(enemyRefreshTime, engine::ui::FormatText(format, args));
}

void MM_manager::SetEnemyRefreshTime() {
  const PlayerManager* players = SignedIn("SetEnemyRefreshTime");
  if (!players) return;
  // In the tutorial the hint goes away, and neither the countdown text nor the time scale is
  // touched.
  if (players->user->IsInTutorial) {
    Show(enemyRefreshHint, false);
    return;
  }
  Show(enemyRefreshHint, true);
  WriteCountdown();
  // An effect beyond the label: game time returns to normal speed, whatever battle speed was set
  // before.
  world().time().SetTimeScale(1.0f);
}

void MM_manager::OnLocalize() {
  PlayerManager* players = SignedIn("OnLocalize");
  if (!players) return;
  // The text was composed in the previous language, so it has to be written again; whether the
  // hint is visible does not change here.
  WriteCountdown();
  players->SetHintText();
}

void MM_manager::OpenSkipPanel() {
  const PlayerManager* players = SignedIn("OpenSkipPanel");
  if (!players) return;
  const engine::ObjectHandle* chosen = &skipPanel;
  // The tutorial is tested first, so a user in it gets noSkipPanel however high EnemyTodayNum is.
  // Outside it, 10 still opens skipPanel, while 11 opens the shell's screen instead.
  if (players->user->IsInTutorial) {
    chosen = &noSkipPanel;
  } else if (players->user->EnemyTodayNum > 10) {
    UIManager* shell = ComponentOn<UIManager>(uiManager);
    if (!shell) shell = world().FindComponent<UIManager>();
    if (shell) shell->OpenTodayDoneUI();
    // Leaves even when no UIManager was found, so past the limit neither the background nor a skip
    // panel appears.
    return;
  }
  Show(skipBackGround, true);
  Show(*chosen, true);
}

// Which of the two panels was opened is not remembered, so both are hidden along with their shared
// background.
void MM_manager::CloseSkipPanel() {
  Show(skipPanel, false);
  Show(noSkipPanel, false);
  Show(skipBackGround, false);
}

void MM_manager::OpenTestPanelCopy() {
  // Both labels sit with the same testPanel, and CloseTestPanel does not reset them, so the one
  // from the last opening has to be hidden here.
  Show(testLabelNoData, false);
  Show(testLabelCopy, true);
  Show(testPanel, true);
}

void MM_manager::OpenTestPanelNoData() {
  Show(testLabelCopy, false);
  Show(testLabelNoData, true);
  Show(testPanel, true);
}

void MM_manager::CloseTestPanel() {
  Show(testPanel, false);
}

void MM_manager::AndroidManager() {
  const UIManager* shell = ComponentOn<UIManager>(uiManager);
  if (!shell) shell = world().FindComponent<UIManager>();
  // Only ever hides the button; on another build type, or without a shell, it stays as it was.
  if (shell && shell->buildType == UIManager::BuildType::Android) Show(buttonArenaEnter, false);
}

void MM_manager::HideButtonsForTutorial() {
  const PlayerManager* players = Players();
  const bool tutorial = players && players->user && players->user->IsInTutorial;
  const int today = players && players->user ? players->user->EnemyTodayNum : 0;
  // Both are shown first because the cases below only hide. In the tutorial a count of 1 hides
  // both, 2 hides just the gear button, and any other count leaves both visible.
  Show(buttonAI, true);
  Show(buttonGear, true);
  if (tutorial && today == 1) {
    Show(buttonGear, false);
    Show(buttonAI, false);
  } else if (tutorial && today == 2) {
    Show(buttonGear, false);
  }
  // These switch together, hidden in the tutorial and shown outside it or without a user.
  // SetArenaButton and AndroidManager also set buttonArenaEnter, so whichever runs last decides
  // it.
  for (const engine::ObjectHandle* button :
       {&buttonFriend, &buttonShop, &buttonMake, &buttonTestCopy, &buttonTest, &buttonArenaEnter,
        &buttonChallenge, &buttonHandbook}) {
    Show(*button, !tutorial);
  }
}

void MM_manager::SetArenaButton() {
  const PlayerManager* players = Players();
  // No signed-in user counts as no open arena, which shows the create button. One of the pair is
  // shown and the other hidden in either case.
  const bool open = players && players->user && players->user->IsOpenArena;
  Show(buttonArenaCreate, !open);
  Show(buttonArenaEnter, open);
}

void MM_manager::InitADButton() {
  // Hidden up front, so the early return below and an unsuitable back end both leave it hidden.
  Show(buttonAD, false);
  const PlayerManager* players = Players();
  const UIManager* shell = ComponentOn<UIManager>(uiManager);
  if (!shell) shell = world().FindComponent<UIManager>();
  // Either flag is enough: lookAD on the shell can bring the button up even with no user signed
  // in.
  const bool owed = (players && players->user && players->user->AD) || (shell && shell->lookAD);
  if (!owed) return;
  using ADType = UIManager::ADType;
  // Without a shell ADNetwork is assumed, so the user's flag alone shows the button. A shell with
  // an ADType other than the two tested keeps it hidden.
  const ADType backEnd = shell ? shell->ADBuild : ADType::ADNetwork;
  if (backEnd == ADType::ADNetwork || backEnd == ADType::ADZanvik) Show(buttonAD, true);
}

void MM_manager::InitPanel() {
  for (const engine::ObjectHandle* panel : {&skipPanel, &noSkipPanel, &skipBackGround, &testPanel,
                                            &openArenaPanel, &labelOpenArenaError, &ADGemPanel}) {
    Show(*panel, false);
  }
}

void MM_manager::OpenArenaPanel() {
  Show(openArenaPanel, true);
  // Cleared on opening as well as on closing, so an error from an earlier try is not there when
  // the panel comes up.
  Show(labelOpenArenaError, false);
}

void MM_manager::CloseArenaPanel() {
  Show(openArenaPanel, false);
  Show(labelOpenArenaError, false);
}

void MM_manager::OpenArenaError() {
  Show(labelOpenArenaError, true);
}

void MM_manager::OpenADGemPanel() {
  Show(ADGemPanel, true);
}

void MM_manager::CLoseADGemPanel() {
  Show(ADGemPanel, false);
}

void MM_manager::ViewADError() {
  Show(labelADError, true);
  if (engine::Object* label = labelADError.get()) {
    // Starts the fade over, since a tween that has already run for an earlier error would
    // otherwise stay where it ended.
    if (auto* tween = label->GetComponent<engine::ui::UIAlphaTween>()) tween->ResetToBeginning();
  }
  CallLater("CloseADError", 2.0);
}

void MM_manager::CloseADError() {
  Show(labelADError, false);
}

void MM_manager::OpenNoArenaPanel() {
  const PlayerManager* players = Players();
  // The hint still opens without a signed-in user and then reads 0 refreshes, with nothing logged.
  const int refreshes = players && players->user ? players->user->RefreshTimes : 0;
  SetLabelText(textNoArena, LocalText(world(), "UI_MM_NoArenaHint", {refreshes}));
  Show(panelNoArena, true);
}

void MM_manager::CloseNoArenaPanel() {
  Show(panelNoArena, false);
}

void MM_manager::OpenNoChallengePanel() {
  const PlayerManager* players = Players();
  // The same RefreshTimes count that fills the arena hint, with the same fallback to 0.
  const int refreshes = players && players->user ? players->user->RefreshTimes : 0;
  SetLabelText(textNoChallenge, LocalText(world(), "UI_MM_NoChallengeHint", {refreshes}));
  Show(panelNoChallenge, true);
}

void MM_manager::CloseNoChallengePanel() {
  Show(panelNoChallenge, false);
}

}  // namespace kestrom
