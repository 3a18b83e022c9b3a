/*
 * Draws the arena screen from the data held in its public fields and passes the player's choices
 * on to the fight and upload requests. InitUI redraws the parts in turn, and each part can also be
 * called alone through the names bound in Describe. An upload is built up in stages on one shared
 * ArenaUploadRequest: SetRule stores the rule, TakeArenaName the name, and SetRobot2UserID the
 * second robot. Only that last stage sends, so the other two have to come before it. Lists are
 * cleared and rebuilt from their vectors, never patched row by row.
 */
#include "game/shell/UIArenaManager.h"

#include <fmt/format.h>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/Utf8.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/common/LocalText.h"
#include "game/net/ArenaFightRequest.h"
#include "game/net/ArenaUploadRequest.h"
#include "game/shell/ElapsedTime.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIItemArenaFriend.h"
#include "game/shell/UIItemArenaList.h"
#include "game/shell/UIItemArenaRankList.h"

namespace kestrom {

// The strings are spelled apart from the members, so renaming a member in C++ leaves the bound
// name as it was, while changing a string breaks whatever uses that name. The arena records and
// lists, such as userArenaData, enemyArenaList and listRank, are not bound: code has to fill them
// before the matching part is drawn.
void UIArenaManager::Describe(engine::ComponentDescriptor<UIArenaManager>& d) {
  d.Field("buttonUpdate", &UIArenaManager::buttonUpdate)
      .Field("buttonGet", &UIArenaManager::buttonGet)
      .Field("LabelOnArena", &UIArenaManager::LabelOnArena)
      .Field("buttonFightEnemy", &UIArenaManager::buttonFightEnemy)
      .Field("LabelEnemyBonus", &UIArenaManager::LabelEnemyBonus)
      .Field("playerManager", &UIArenaManager::playerManager)
      .Field("uiManager", &UIArenaManager::uiManager)
      .Field("userBonusGold", &UIArenaManager::userBonusGold)
      .Field("userGetGold", &UIArenaManager::userGetGold)
      .Field("enemyBonus", &UIArenaManager::enemyBonus)
      .Field("fightRequest", &UIArenaManager::fightRequest)
      .Field("uploadRequest", &UIArenaManager::uploadRequest)
      .Field("GetUI", &UIArenaManager::GetUI)
      .Field("friendArenaPanel", &UIArenaManager::friendArenaPanel)
      .Field("itemFriendArena", &UIArenaManager::itemFriendArena)
      .Field("itemArenaList", &UIArenaManager::itemArenaList)
      .Field("padding", &UIArenaManager::padding)
      .Field("height", &UIArenaManager::height)
      .Field("userGold", &UIArenaManager::userGold)
      .Field("userGem", &UIArenaManager::userGem)
      .Field("SetRulesPanel", &UIArenaManager::SetRulesPanel)
      .Field("arenaHintPanel", &UIArenaManager::arenaHintPanel)
      .Field("LabelArenaTime", &UIArenaManager::LabelArenaTime)
      .Field("arenaTime", &UIArenaManager::arenaTime)
      .Field("labelUpdateError", &UIArenaManager::labelUpdateError)
      .Field("fightErrorPanel", &UIArenaManager::fightErrorPanel)
      .Field("buttonReplay", &UIArenaManager::buttonReplay)
      .Field("panelReplayHint", &UIArenaManager::panelReplayHint)
      .Field("arenaNameIF", &UIArenaManager::arenaNameIF)
      .Field("errorArenaName", &UIArenaManager::errorArenaName)
      .Field("labelPower", &UIArenaManager::labelPower)
      .Field("powerHintpanel", &UIArenaManager::powerHintpanel)
      .Field("score", &UIArenaManager::score)
      .Field("friendPanel", &UIArenaManager::friendPanel)
      .Field("friendItem", &UIArenaManager::friendItem)
      .Field("labelNoFriend", &UIArenaManager::labelNoFriend)
      .Field("friendListPanel", &UIArenaManager::friendListPanel)
      .Field("NoSelectFriendPanel", &UIArenaManager::NoSelectFriendPanel)
      .Field("panelRank", &UIArenaManager::panelRank)
      .Field("panelArenaRank", &UIArenaManager::panelArenaRank)
      .Field("itemRank", &UIArenaManager::itemRank)
      .Operation("InitUI", &UIArenaManager::InitUI)
      .Operation("SetArenaButton", &UIArenaManager::SetArenaButton)
      .Operation("SetFriendList", &UIArenaManager::SetFriendList)
      .Operation("SetRefreshTime", &UIArenaManager::SetRefreshTime)
      .Operation("InitRankPanel", &UIArenaManager::InitRankPanel)
      .Operation("OpenSetRulesPanel", &UIArenaManager::OpenSetRulesPanel)
      .Operation("CloseSetRulesPanel", &UIArenaManager::CloseSetRulesPanel)
      .Operation("SetNormalRules", &UIArenaManager::SetNormalRules)
      .Operation("SetPursueRules", &UIArenaManager::SetPursueRules)
      .Operation("SetFleeRules", &UIArenaManager::SetFleeRules)
      .Operation("CheckArenaName", &UIArenaManager::CheckArenaName)
      .Operation("OpenFriendPanel", &UIArenaManager::OpenFriendPanel)
      .Operation("InitFriendPanel", &UIArenaManager::InitFriendPanel)
      .Operation("SetRobot2UserID", &UIArenaManager::SetRobot2UserID)
      .Operation("SetRobot2UserIDas0", &UIArenaManager::SetRobot2UserIDas0)
      .Operation("UpdateError", &UIArenaManager::UpdateError)
      .Operation("FightRandomEnemy", &UIArenaManager::FightRandomEnemy)
      .Operation("SetRandomEnemy", &UIArenaManager::SetRandomEnemy)
      .Operation("FightError", &UIArenaManager::FightError)
      .Operation("FightErrorClose", &UIArenaManager::FightErrorClose)
      .Operation("OpenGetUI", &UIArenaManager::OpenGetUI)
      .Operation("CloseGetUI", &UIArenaManager::CloseGetUI)
      .Operation("OpenPanelReplayHint", &UIArenaManager::OpenPanelReplayHint)
      .Operation("ClosePanelReplayHint", &UIArenaManager::ClosePanelReplayHint)
      .Operation("OpenPowerHintPanel", &UIArenaManager::OpenPowerHintPanel)
      .Operation("ClosePowerHintPanel", &UIArenaManager::ClosePowerHintPanel)
      .Operation("CloseFriendPanel", &UIArenaManager::CloseFriendPanel)
      .Operation("OpenNoFriendPanel", &UIArenaManager::OpenNoFriendPanel)
      .Operation("CloseNoFriendPanel", &UIArenaManager::CloseNoFriendPanel)
      .Operation("OpenHintPanel", &UIArenaManager::OpenHintPanel)
      .Operation("CloseHintPanel", &UIArenaManager::CloseHintPanel)
      .Operation("OpenRankPanel", &UIArenaManager::OpenRankPanel)
      .Operation("CloseRankPanel", &UIArenaManager::CloseRankPanel);
}

KESTROM_REGISTER_COMPONENT(UIArenaManager);

// Starts at the row's parent and climbs two more levels, so it looks at the third ancestor and no
// other. If a row sits in a list panel, that in a frame and that in the screen, the screen is what
// it reads. A shorter chain, or a third ancestor without this component, gives null, so adding or
// removing a level between screen and rows breaks the lookup.
UIArenaManager* ArenaScreenAbove(engine::Object& row) {
  engine::Object* up = row.parent();
  for (int level = 1; up && level < 3; ++level) up = up->parent();
  return up ? up->GetComponent<UIArenaManager>() : nullptr;
}

// The linked object comes first, and a search of the world stands in when the link gives nothing.
// Both can fail, so callers have to check for null.
PlayerManager* UIArenaManager::Players() const {
  if (auto* found = ComponentOn<PlayerManager>(playerManager)) return found;
  return world().FindComponent<PlayerManager>();
}

// Redraws from whatever the fields hold now, so new arena data has to be stored before this is
// called. Gold and gem labels keep their old text while there is no user.
void UIArenaManager::InitUI() {
  SetArenaButton();
  SetFriendList();
  if (const PlayerManager* players = Players(); players && players->user) {
    SetLabelText(userGold, fmt::format("{}", players->user->Gold));
    SetLabelText(userGem, fmt::format("{}", players->user->Gem));
  }
  SetRefreshTime();
  ClosePowerHintPanel();
  const PlayerManager* players = Players();
  const DataPlayerPtr own = players ? players->Slot(PlayerManager::kPlayerSlot) : nullptr;
  // An empty player slot counts as a score of 0, so the label is still written and does not keep
  // the number of an earlier robot.
  score = own ? own->robotScore : 0;
  SetLabelText(labelPower, LocalText(world(), "UI_Arena_Power", {score}));
  InitRankPanel();
}

// Turns the arena's status into what the player can do: 0 offers the upload, 1 shows the arena as
// standing, 2 offers the bonus and the replay, 3 offers the bonus alone.
void UIArenaManager::SetArenaButton() {
  engine::LogInfo("竞技场状态：{}", userArenaData.Status);
  // Takes all four flags at once, so no case can forget an object and leave it showing from the
  // status before.
  const auto show = [&](bool update, bool get, bool onArena, bool replay) {
    Show(buttonUpdate, update);
    Show(buttonGet, get);
    Show(LabelOnArena, onArena);
    Show(buttonReplay, replay);
  };
  switch (userArenaData.Status) {
    case 0:
      show(true, false, false, false);
      break;
    case 1:
      show(false, false, true, false);
      SetLabelText(userBonusGold, fmt::format("x{}", userArenaData.OwnerBonus));
      break;
    case 2:
      show(false, true, false, true);
      SetLabelText(userGetGold, fmt::format("x{}", userArenaData.OwnerBonus));
      break;
    // Both bonuses are paid out together here: an OwnerBonus of 50 and a WinnerBonus of 30 read
    // "x80", where status 2 would read "x50".
    case 3:
      show(false, true, false, false);
      SetLabelText(userGetGold,
                   fmt::format("x{}", userArenaData.OwnerBonus + userArenaData.WinnerBonus));
      break;
    // A status outside 0 to 3 changes nothing, so the objects stay as the last known status left
    // them.
    default:
      break;
  }
}

// The countdown belongs to status 1 alone and is hidden for the others. The text is worked out
// once per call, so it moves on only when this runs again.
void UIArenaManager::SetRefreshTime() {
  if (userArenaData.Status != 1) {
    Show(arenaTime, false);
    return;
  }
  Show(arenaTime, true);
  const CountdownParts left = CountdownLeft(world(), userArenaData.UploadTime, 23);
  SetLabelText(LabelArenaTime,
               fmt::format("距离守擂结束还有{}小时{}分钟。", left.hours, left.minutes));
  // Reached only in status 1, because the early return above leaves the time scale untouched.
  world().time().SetTimeScale(1.0f);
}

// The rows come from enemyArenaList; friendsArenaList plays no part here, whatever the method's
// name suggests.
void UIArenaManager::SetFriendList() {
  ClearRows(world(), friendArenaPanel);
  for (int i = 0; i < static_cast<int>(enemyArenaList.size()); ++i) {
    // Rows run downwards from the panel's origin. With padding 15 and height 102 they land at y
    // -65, -167 and -269.
    engine::Object* row = MakeRow(world(), itemArenaList, friendArenaPanel, 500.0f,
                                  static_cast<float>(-padding - i * height - 50));
    // A row that could not be made, or that lacks the item component, is passed over and the rest
    // of the list is still filled.
    if (auto* item = row ? row->GetComponent<UIItemArenaList>() : nullptr) {
      item->InitFriendList(enemyArenaList[static_cast<std::size_t>(i)]);
    }
  }
}

// Works like SetFriendList but draws listRank, in the order the vector has; nothing is sorted
// here.
void UIArenaManager::InitRankPanel() {
  ClearRows(world(), panelArenaRank);
  for (int i = 0; i < static_cast<int>(listRank.size()); ++i) {
    // The step is a fixed 80, so `height` does not affect this list while `padding` still shifts
    // it as a whole: with padding 15 the rows land at y -65, -145 and -225.
    engine::Object* row = MakeRow(world(), itemRank, panelArenaRank, 500.0f,
                                  static_cast<float>(-50 - padding - 80 * i));
    if (auto* item = row ? row->GetComponent<UIItemArenaRankList>() : nullptr) {
      item->InitAranaRankList(listRank[static_cast<std::size_t>(i)]);
    }
  }
}

// Prepares the panel for a fresh try: the name field starts with the arena's ID as text, so ID 42
// gives "42", and an error left by an earlier try is hidden. Text typed before is overwritten each
// time the panel opens.
void UIArenaManager::OpenSetRulesPanel() {
  Show(SetRulesPanel, true);
  if (engine::Object* input = arenaNameIF.get()) {
    if (auto* field = input->GetComponent<engine::ui::UIInput>()) {
      field->SetValue(fmt::format("{}", userArenaData.ID));
    }
  }
  Show(labelUpdateError, false);
}

void UIArenaManager::CloseSetRulesPanel() {
  Show(SetRulesPanel, false);
}

// The shared path of the three rule choices. Having no player data is treated like having too
// little gold: 99 shows the error, 100 goes on. The gold is only compared here, not taken away.
void UIArenaManager::SetRule(int rule) {
  const PlayerManager* players = Players();
  if (!players || !players->user || players->user->Gold < kUploadGold) {
    UpdateError();
    return;
  }
  // A missing request is not reported at this point; TakeArenaName returns false without one,
  // which ends the choice before the picker opens.
  if (auto* upload = ComponentOn<ArenaUploadRequest>(uploadRequest)) upload->rule = rule;
  // A refused name stops here: no picker, so no upload under the name held before.
  if (!TakeArenaName()) return;
  OpenFriendPanel();
}

// The three rule operations differ only in the number, which goes into the request's `rule`
// unchanged.
void UIArenaManager::SetNormalRules() {
  SetRule(0);
}
void UIArenaManager::SetPursueRules() {
  SetRule(1);
}
void UIArenaManager::SetFleeRules() {
  SetRule(2);
}

// Runs the check for its effects alone: the error label is updated and a name that fits is stored.
// Nothing is opened or sent.
void UIArenaManager::CheckArenaName() {
  TakeArenaName();
}

// Hides the old error first, so a corrected name clears it. A missing input or request also gives
// false, but without the error label. An empty text passes, since only the upper limit is checked.
bool UIArenaManager::TakeArenaName() {
  Show(errorArenaName, false);
  engine::Object* input = arenaNameIF.get();
  auto* field = input ? input->GetComponent<engine::ui::UIInput>() : nullptr;
  auto* upload = ComponentOn<ArenaUploadRequest>(uploadRequest);
  if (!field || !upload) return false;
  // Counted in code points: seven Chinese characters are seven, not twenty-one bytes.
  if (engine::ui::utf8::CodePointCount(field->value()) > kNameLength) {
    // Reached from eight code points on. The request keeps the name it had, because the assignment
    // comes after this return.
    Show(errorArenaName, true);
    return false;
  }
  upload->arenaName = field->value();
  return true;
}

// Replaces the rules panel with the picker and hides the no-selection notice, which may still be
// open from an earlier visit.
void UIArenaManager::OpenFriendPanel() {
  Show(SetRulesPanel, false);
  Show(friendPanel, true);
  Show(NoSelectFriendPanel, false);
  InitFriendPanel();
}

// The label depends on whether a list has been given at all, not on how long it is. Old rows are
// cleared before that test, so they go even when there is no list.
void UIArenaManager::InitFriendPanel() {
  ClearRows(world(), friendListPanel);
  if (!friendList) {
    Show(labelNoFriend, true);
    return;
  }
  Show(labelNoFriend, false);
  for (int i = 0; i < static_cast<int>(friendList->size()); ++i) {
    // With padding 15 and height 102 the rows stand at x -1 and y 545, 443 and 341.
    engine::Object* row =
        MakeRow(world(), friendItem, friendListPanel, static_cast<float>(padding - 16),
                static_cast<float>(560 - padding - i * height));
    if (auto* item = row ? row->GetComponent<UIItemArenaFriend>() : nullptr) {
      item->InitFriendList((*friendList)[static_cast<std::size_t>(i)]);
    }
  }
}

// The last stage of an upload: it sends at once, with the rule and name that SetRule left on the
// request. Without a request nothing happens.
void UIArenaManager::SetRobot2UserID(int userID) {
  auto* upload = ComponentOn<ArenaUploadRequest>(uploadRequest);
  if (!upload) return;
  upload->robot2UserID = userID;
  upload->DefaultRequest();
}

// Goes the same way with 0 as the user ID, so this too sends the upload at once.
void UIArenaManager::SetRobot2UserIDas0() {
  SetRobot2UserID(0);
}

// Within this class only OpenSetRulesPanel hides the label again, so it stays up until that panel
// is reopened.
void UIArenaManager::UpdateError() {
  Show(labelUpdateError, true);
}

// Looks for the request on the linked object first and then on this screen's own object.
void UIArenaManager::FightRandomEnemy() {
  auto* fight = ComponentOn<ArenaFightRequest>(fightRequest);
  if (!fight) fight = object().GetComponent<ArenaFightRequest>();
  if (!fight) return;
  // An ID of 0 or less means there is no arena to fight, so the request is left unchanged and
  // unsent.
  if (randomEnemyArena.ID <= 0) {
    engine::LogWarning("UIArenaManager: no random arena has been offered yet; no fight sent");
    return;
  }
  // `robotNum` keeps whatever it was last set to; the request checks the reply against it.
  fight->arenaID = randomEnemyArena.ID;
  fight->DefaultRequest();
}

void UIArenaManager::SetRandomEnemy() {}

// The open and close pairs from here on each switch one object and touch no arena data.
void UIArenaManager::FightError() {
  Show(fightErrorPanel, true);
}
void UIArenaManager::FightErrorClose() {
  Show(fightErrorPanel, false);
}
void UIArenaManager::OpenGetUI() {
  Show(GetUI, true);
}
void UIArenaManager::CloseGetUI() {
  Show(GetUI, false);
}
void UIArenaManager::OpenPanelReplayHint() {
  Show(panelReplayHint, true);
}
void UIArenaManager::ClosePanelReplayHint() {
  Show(panelReplayHint, false);
}
void UIArenaManager::OpenPowerHintPanel() {
  Show(powerHintpanel, true);
}
// InitUI calls this too, so redrawing the screen also closes the hint.
void UIArenaManager::ClosePowerHintPanel() {
  Show(powerHintpanel, false);
}
// Only the panel goes away; the rule and name already stored stay on the upload request.
void UIArenaManager::CloseFriendPanel() {
  Show(friendPanel, false);
}
void UIArenaManager::OpenNoFriendPanel() {
  Show(NoSelectFriendPanel, true);
}
void UIArenaManager::CloseNoFriendPanel() {
  Show(NoSelectFriendPanel, false);
}
void UIArenaManager::OpenHintPanel() {
  Show(arenaHintPanel, true);
}
void UIArenaManager::CloseHintPanel() {
  Show(arenaHintPanel, false);
}
// Shows the rows as InitRankPanel last built them. A changed listRank appears only after that
// method has run again.
void UIArenaManager::OpenRankPanel() {
  Show(panelRank, true);
}
void UIArenaManager::CloseRankPanel() {
  Show(panelRank, false);
}

}  // namespace kestrom
