#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/Arena.h"
#include "game/records/DateTime.h"
#include "game/records/FriendList.h"

namespace kestrom {

class PlayerManager;

// The arena screen: the player's own arena by its status (upload, on the arena, collect,
// replay), the arenas offered for a fight, the second-robot picker of an upload and the
// ranking. The arena replies fill its data and call it; it fills the fight and upload requests.
class UIArenaManager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIArenaManager>& d);

  // The longest arena name, in code points.
  static constexpr std::size_t kNameLength = 7;
  // Gold the screen asks for before an upload.
  static constexpr int kUploadGold = 100;

  void InitUI();
  void SetArenaButton();
  void SetFriendList();
  void SetRefreshTime();
  void InitRankPanel();
  void OpenSetRulesPanel();
  void CloseSetRulesPanel();
  void SetNormalRules();
  void SetPursueRules();
  void SetFleeRules();
  void CheckArenaName();
  void OpenFriendPanel();
  void InitFriendPanel();
  void SetRobot2UserID(int userID);
  void SetRobot2UserIDas0();
  void UpdateError();
  void FightRandomEnemy();
  void SetRandomEnemy();
  void FightError();
  void FightErrorClose();
  void OpenGetUI();
  void CloseGetUI();
  void OpenPanelReplayHint();
  void ClosePanelReplayHint();
  void OpenPowerHintPanel();
  void ClosePowerHintPanel();
  void CloseFriendPanel();
  void OpenNoFriendPanel();
  void CloseNoFriendPanel();
  void OpenHintPanel();
  void CloseHintPanel();
  void OpenRankPanel();
  void CloseRankPanel();

  engine::ObjectHandle buttonUpdate;
  engine::ObjectHandle buttonGet;
  engine::ObjectHandle LabelOnArena;
  engine::ObjectHandle buttonFightEnemy;
  engine::ObjectHandle LabelEnemyBonus;
  Arena userArenaData;
  Arena randomEnemyArena;
  std::vector<Arena> friendsArenaList;
  std::optional<std::vector<FriendList>> friendList;  // none until an arena reply gives it
  std::vector<Arena> enemyArenaList;
  engine::ObjectHandle playerManager;
  engine::ObjectHandle uiManager;
  engine::ObjectHandle userBonusGold;
  engine::ObjectHandle userGetGold;
  engine::ObjectHandle enemyBonus;
  DateTime refreshTime;
  engine::ObjectHandle fightRequest;
  engine::ObjectHandle uploadRequest;
  engine::ObjectHandle GetUI;
  engine::ObjectHandle friendArenaPanel;
  std::string itemFriendArena;
  std::string itemArenaList = "UIItemArenaList";
  int padding = 15;
  int height = 102;
  engine::ObjectHandle userGold;
  engine::ObjectHandle userGem;
  engine::ObjectHandle SetRulesPanel;
  engine::ObjectHandle arenaHintPanel;
  engine::ObjectHandle LabelArenaTime;
  engine::ObjectHandle arenaTime;
  engine::ObjectHandle labelUpdateError;
  engine::ObjectHandle fightErrorPanel;
  engine::ObjectHandle buttonReplay;
  engine::ObjectHandle panelReplayHint;
  engine::ObjectHandle arenaNameIF;
  engine::ObjectHandle errorArenaName;
  engine::ObjectHandle labelPower;
  engine::ObjectHandle powerHintpanel;
  int score = 0;  // the player's robot score, read at entry
  engine::ObjectHandle friendPanel;
  std::string friendItem = "UIItemArenaFriend";
  engine::ObjectHandle labelNoFriend;
  engine::ObjectHandle friendListPanel;
  engine::ObjectHandle NoSelectFriendPanel;
  engine::ObjectHandle panelRank;
  engine::ObjectHandle panelArenaRank;
  std::vector<Arena> listRank;
  std::string itemRank = "UIItemArenaRankList";

 private:
  PlayerManager* Players() const;
  void SetRule(int rule);
  // The input as the upload's name; false (the error shown) when it is too long.
  bool TakeArenaName();
};

// The arena screen a row finds three parent levels above itself.
UIArenaManager* ArenaScreenAbove(engine::Object& row);

}  // namespace kestrom
