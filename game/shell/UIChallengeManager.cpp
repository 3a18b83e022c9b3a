/*
 * Fills the challenge screen from `challenge` and `list`, which must be set before `InitUI` runs.
 * `InitUI` is the full refresh: it marks the player manager, picks the fight button or the done
 * label, rebuilds the ladder rows, closes the hint and writes the countdown. `InitList` and
 * `SetRefreshTime` can also be called alone to renew just their own part.
 */
#include "game/shell/UIChallengeManager.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/common/LocalText.h"
#include "game/shell/ElapsedTime.h"
#include "game/shell/ListRows.h"
#include "game/shell/MM_manager.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIItemChallengeList.h"

namespace kestrom {

void UIChallengeManager::Describe(engine::ComponentDescriptor<UIChallengeManager>& d) {
  d.Field("fightButton", &UIChallengeManager::fightButton)
      .Field("doneLabel", &UIChallengeManager::doneLabel)
      .Field("playerManager", &UIChallengeManager::playerManager)
      .Field("listItem", &UIChallengeManager::listItem)
      .Field("listPanel", &UIChallengeManager::listPanel)
      .Field("padding", &UIChallengeManager::padding)
      .Field("height", &UIChallengeManager::height)
      .Field("hintPanel", &UIChallengeManager::hintPanel)
      .Field("refreshTime", &UIChallengeManager::refreshTime)
      .Field("mmManager", &UIChallengeManager::mmManager)
      .Field("labelTimes", &UIChallengeManager::labelTimes)
      .Operation("InitUI", &UIChallengeManager::InitUI)
      .Operation("InitList", &UIChallengeManager::InitList)
      .Operation("SetRefreshTime", &UIChallengeManager::SetRefreshTime)
      .Operation("OpenHintPanel", &UIChallengeManager::OpenHintPanel)
      .Operation("CloseHintPanel", &UIChallengeManager::CloseHintPanel);
}

KESTROM_REGISTER_COMPONENT(UIChallengeManager);

void UIChallengeManager::InitUI() {
  PlayerManager* players = ComponentOn<PlayerManager>(playerManager);
  // The assigned handle goes first; the world search covers a screen whose handle gives no
  // PlayerManager.
  if (!players) players = world().FindComponent<PlayerManager>();
  if (players) players->challengeRobot = 1;
  // Both lines read the same flag with opposite sense, so the button and the label never ask to be
  // visible together.
  Show(fightButton, !challenge.IsWin);
  Show(doneLabel, challenge.IsWin);
  SetLabelText(labelTimes, LocalText(world(), "UI_Challenge_Time", {challenge.WinTimes}));
  InitList();
  CloseHintPanel();
  SetRefreshTime();
}

void UIChallengeManager::InitList() {
  ClearRows(world(), listPanel);
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    // With padding 15 and height 102 the rows sit at y = -65, -167, -269: each one lies a full
    // height below the last.
    engine::Object* row = MakeRow(world(), listItem, listPanel, 500.0f,
                                  static_cast<float>(-padding - i * height - 50));
    if (auto* item = row ? row->GetComponent<UIItemChallengeList>() : nullptr) {
      item->InitChallengeList(list[static_cast<std::size_t>(i)]);
    }
  }
}

void UIChallengeManager::SetRefreshTime() {
  const MM_manager* menu = ComponentOn<MM_manager>(mmManager);
  if (!menu) menu = world().FindComponent<MM_manager>();
  // Without a menu a default `DateTime` goes in, so the label is still written.
  const CountdownParts left = CountdownLeft(world(), menu ? menu->refreshTime : DateTime{}, 10);
  SetLabelText(refreshTime, LocalText(world(), "UI_MM_EnemyTime", {left.hours, left.minutes}));
  // Also puts the world back to normal speed, whatever scale was set earlier.
  world().time().SetTimeScale(1.0f);
}

void UIChallengeManager::OpenHintPanel() {
  Show(hintPanel, true);
}

void UIChallengeManager::CloseHintPanel() {
  Show(hintPanel, false);
}

}  // namespace kestrom
