/*
 * Fills an arena row from its record and starts a fight with that arena on request. InitFriendList
 * keeps the id, score and robot count that FightFriend reads later, so it must run first. The
 * fight itself goes through a request component on the arena screen's object.
 */
#include "game/shell/UIItemArenaList.h"

#include <fmt/format.h>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/common/LocalText.h"
#include "game/net/ArenaFightRequest.h"
#include "game/records/Arena.h"
#include "game/shell/ElapsedTime.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIArenaManager.h"

namespace kestrom {

void UIItemArenaList::Describe(engine::ComponentDescriptor<UIItemArenaList>& d) {
  d.Field("bonusNum", &UIItemArenaList::bonusNum)
      .Field("friendArenaID", &UIItemArenaList::friendArenaID)
      .Field("arenaTime", &UIItemArenaList::arenaTime)
      .Field("arenaName", &UIItemArenaList::arenaName)
      .Field("arenaScore", &UIItemArenaList::arenaScore)
      .Field("score", &UIItemArenaList::score)
      .Field("spriteNum", &UIItemArenaList::spriteNum)
      .Field("robotNum", &UIItemArenaList::robotNum)
      .Operation("FightFriend", &UIItemArenaList::FightFriend);
}

KESTROM_REGISTER_COMPONENT(UIItemArenaList);

void UIItemArenaList::InitFriendList(const Arena& arena) {
  friendArenaID = arena.ID;
  SetLabelText(bonusNum, fmt::format("x{}", arena.WinnerBonus));
  // The hours since the upload, not the hours left.
  SetLabelText(arenaTime, fmt::format("{}小时", HoursSince(world(), arena.UploadTime)));
  SetLabelText(arenaName, arena.Name.value_or(""));
  SetLabelText(arenaScore, LocalText(world(), "UI_Arena_MaxPower", {arena.Score}));
  score = arena.Score;
  // This acts on the whole world's time, not just on the row.
  world().time().SetTimeScale(1.0f);
  // A second robot id of 0 means there is only one robot: RobotID2 = 0 gives 1, RobotID2 = 57
  // gives 2.
  robotNum = arena.RobotID2 != 0 ? 2 : 1;
  SetSprite(spriteNum, "", robotNum == 2 ? "icon_battle_count_2" : "icon_battle_count_1");
}

void UIItemArenaList::FightFriend() {
  UIArenaManager* screen = ArenaScreenAbove(object());
  if (!screen) return;
  // Equal scores may fight: against an arena score of 500, a screen score of 500 goes on and 501
  // opens the hint.
  if (score < screen->score) {
    screen->OpenPowerHintPanel();
    return;
  }
  auto* fight = screen->object().GetComponent<ArenaFightRequest>();
  if (!fight) return;
  fight->arenaID = friendArenaID;
  fight->robotNum = robotNum;
  fight->DefaultRequest();
}

}  // namespace kestrom
