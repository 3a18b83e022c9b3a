#include "game/shell/MM_manager.h"

#include <chrono>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextFormat.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/common/DeviceOf.h"
#include "game/shell/ElapsedTime.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void MM_manager::Describe(engine::ComponentDescriptor<MM_manager>& d) {
  d.Field("skipPanel", &MM_manager::skipPanel)
      .Field("noSkipPanel", &MM_manager::noSkipPanel)
      .Field("skipBackGround", &MM_manager::skipBackGround)
      .Field("playerManager", &MM_manager::playerManager)
      .Field("testPanel", &MM_manager::testPanel)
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
      .Operation("SetEnemyRefreshTime", &MM_manager::SetEnemyRefreshTime)
      .Operation("HideButtonsForTutorial", &MM_manager::HideButtonsForTutorial)
      .Operation("SetArenaButton", &MM_manager::SetArenaButton)
      .Operation("InitADButton", &MM_manager::InitADButton)
      .Operation("InitPanel", &MM_manager::InitPanel);
}

KESTROM_REGISTER_COMPONENT(MM_manager);

PlayerManager* MM_manager::Players() const {
  if (auto* found = ComponentOn<PlayerManager>(playerManager)) return found;
  return world().FindComponent<PlayerManager>();
}

void MM_manager::WriteCountdown() {
  const SpanParts elapsed = ElapsedSince(world(), refreshTime);
  const int hours = elapsed.hours;
  const int minutes = elapsed.minutes;
  const auto* localization = world().GetService<engine::ui::Localization>();
  const std::string format =
      localization ? localization->Get("UI_MM_EnemyTime") : std::string("UI_MM_EnemyTime");
  const engine::ui::FormatArg args[] = {10 - hours, 60 - minutes};
  SetLabelText(enemyRefreshTime, engine::ui::FormatText(format, args));
}

void MM_manager::SetEnemyRefreshTime() {
  const PlayerManager* players = Players();
  if (players && players->user && players->user->IsInTutorial) {
    Show(enemyRefreshHint, false);
    return;
  }
  Show(enemyRefreshHint, true);
  WriteCountdown();
  world().time().SetTimeScale(1.0f);
}

void MM_manager::HideButtonsForTutorial() {
  const PlayerManager* players = Players();
  const bool tutorial = players && players->user && players->user->IsInTutorial;
  const int today = players && players->user ? players->user->EnemyTodayNum : 0;
  Show(buttonAI, true);
  Show(buttonGear, true);
  if (tutorial && today == 1) {
    Show(buttonGear, false);
    Show(buttonAI, false);
  } else if (tutorial && today == 2) {
    Show(buttonGear, false);
  }
  for (const engine::ObjectHandle* button :
       {&buttonFriend, &buttonShop, &buttonMake, &buttonTestCopy, &buttonTest, &buttonArenaEnter,
        &buttonChallenge, &buttonHandbook}) {
    Show(*button, !tutorial);
  }
}

void MM_manager::SetArenaButton() {
  const PlayerManager* players = Players();
  const bool open = players && players->user && players->user->IsOpenArena;
  Show(buttonArenaCreate, !open);
  Show(buttonArenaEnter, open);
}

void MM_manager::InitADButton() {
  Show(buttonAD, false);
  const PlayerManager* players = Players();
  const UIManager* shell = ComponentOn<UIManager>(uiManager);
  if (!shell) shell = world().FindComponent<UIManager>();
  const bool owed = (players && players->user && players->user->AD) || (shell && shell->lookAD);
  if (!owed) return;
  const int backEnd = shell ? shell->ADBuild : 0;
  if (backEnd == 0 || backEnd == 1) Show(buttonAD, true);
}

void MM_manager::InitPanel() {
  for (const engine::ObjectHandle* panel : {&skipPanel, &noSkipPanel, &skipBackGround, &testPanel,
                                            &openArenaPanel, &labelOpenArenaError, &ADGemPanel}) {
    Show(*panel, false);
  }
}

}  // namespace kestrom
