#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/common/SideTags.h"
#include "game/records/DataAIBuild.h"
#include "game/records/DataPlayer.h"
#include "game/records/Robot.h"
#include "game/records/User.h"

namespace kestrom {

class CoreSystem;
class LevelDesign;
class UIManager;

// The battle manager of the main scene. This part holds its data: the twelve robot slots, the
// logged-in user, the game mode, and the conversions and developer copies that fill the slots.
class PlayerManager : public engine::Component {
 public:
  enum class GameType : int {
    Normal = 0,
    Friendly = 1,
    Test = 2,
    Arena = 3,
    ArenaReplay = 4,
    Challenge = 5,
  };

  static constexpr int kRobotSlots = 12;
  // Slot numbers with a fixed meaning.
  static constexpr int kPlayerSlot = 0;
  static constexpr int kEnemySlot = 1;
  static constexpr int kFriendSlot = 2;
  static constexpr int kTestSlot = 3;

  PlayerManager();

  static void Describe(engine::ComponentDescriptor<PlayerManager>& d);

  // Fills the slots that the data file `robotSlots` lists (the starter robot of slot 0 above all).
  void OnCreate() override;

  // The record of a slot, or null for a slot number outside 0 to 11.
  DataPlayerPtr Slot(long long slot) const;
  // Puts a record into a slot; false (nothing changed) outside 0 to 11.
  bool SetSlot(long long slot, DataPlayerPtr record);

  // Conversions between the server's robot and a client record (never edit their argument).
  std::optional<Robot> DataToRobot(const DataPlayer& data) const;
  DataPlayerPtr RobotToData(const Robot& robot) const;

  // Server replies: the received robot becomes a new record in slot 0, 1 or 2.
  void GetDataFromServer(const Robot& robot);
  void GetEnemyDataFromServer(const Robot& robot);
  void GetFriendDataFromServer(const Robot& robot);
  // The arena, replay and challenge replies store their robots straight into slots 4 to 11.
  bool StoreRobotFromServer(long long slot, const Robot& robot);

  // Saved AI programs and robot slot 0: loading gives the slot the program's parameters and
  // switches; reading copies the slot's placed-card parameters and switches into `build`.
  void AIBuildToDataPlayer(const DataAIBuild& build);
  DataAIBuild& DataPlayerToAIBuild(DataAIBuild& build) const;

  // Developer buttons: the level robot `currentLevel` into slot 0; slot 0 into the test slot.
  void CheatCopyLevel();
  void CheatCopyToPlayer4();

  // The verdict of a battle: the side tag ("Player1" or "Player2") of the robot that lost.
  // Stops both robots' cores and remembers the loser; the battle flow builds on it.
  void GameOver(const std::string& loserTag);

  // The battle flow (PlayerManagerFlow.cpp): the six starts, the begin, the verdict, the claims,
  // the chained runs and the way out.
  void GameStart();
  void TestStart();
  void GameFriendStart();
  void ArenaStart();
  void ArenaReplayStart();
  void ChallengeStart();
  void BattleBegin();
  void StartCountDown();
  void TimeoutJudge();
  void ShowGameOverPanel();
  void SendWinRequest();
  void ArenaWin();
  void ChallengeWin();
  void ArenaReplayWin();
  void Exit();
  void StageClear();
  void SetGoldAndGem();
  void SetHintText();
  void RetryTimeAdd();
  void RetryTimeReset();
  void CheatGameWin();
  // The robot of side 1 ("Player1") or 2 ("Player2"), and its core.
  engine::Object* RobotObject(int side) const;
  CoreSystem* Core(int side) const;

  std::array<DataPlayerPtr, kRobotSlots> dataPlayer;
  int currentLevel = 0;
  engine::ObjectHandle levelDesign;  // the object carrying the LevelDesign component
  std::optional<kestrom::User> user;
  GameType gameType = GameType::Normal;
  std::string robotSlots = "robot_slots.json";
  std::string loser;  // the tag named by the last verdict; empty before any

  // Battle flow data.
  engine::ObjectHandle player1;
  engine::ObjectHandle player2;
  engine::ObjectHandle LoctionPlayer1;  // start poses of the robots
  engine::ObjectHandle LoctionPlayer2;
  std::string name1 = kPlayer1Tag;
  std::string name2 = kPlayer2Tag;
  engine::ObjectHandle uiManager;
  bool isWin = false;
  engine::ObjectHandle CountDownTimer;  // the battle clock object
  engine::ObjectHandle goldLabel;
  engine::ObjectHandle gemLabel;
  engine::ObjectHandle titleLabel;
  engine::ObjectHandle textLabel;
  engine::ObjectHandle dataBase;
  engine::ObjectHandle winRequest;
  int retryTime = 0;
  bool isGameover = false;  // the result has been claimed; cleared by every start
  engine::ObjectHandle bulletManager;
  engine::ObjectHandle MMManager;
  engine::ObjectHandle arenaWinRequest;
  std::string winner;  // the side tag of the robot that LOST: "Player2" means the player won
  int challengeRobot = 1;
  engine::ObjectHandle challengeWinRequest;
  engine::ObjectHandle environmentManager;
  engine::ObjectHandle battleManager;
  int arenaRobotNum = 1;
  int arenaRobotNumMax = 1;
  int verdictCount = 0;  // verdicts given since the scene started: one per battle

 private:
  LevelDesign* FindLevelDesign() const;
  void LoadSlots();

  static void DescribeFlow(engine::ComponentDescriptor<PlayerManager>& d);
  void GameOverByName(std::string loserTag);
  UIManager* Shell() const;
  void ShowRobots(bool shown);
  void ResetCores();
  bool Assemble(int side, long long slot);
  bool RefuseWithoutUser(const char* start);
  bool AssemblyRefused(const char* start);
  // Shows both robots, resets their cores and assembles Player1 from `slot1` and Player2 from
  // `slot2`; false (robots hidden, the refusal logged for `start`) when either cannot be.
  bool AssembleBoth(const char* start, long long slot1, long long slot2);
  void BeginStanding();
  void MirrorRule(int mirrored);
  void ClearProjectiles();
  void FinishRun();
  void HideWinRequestPanel();
  void RemoveBothAndRestore();

  bool battleOver_ = false;  // this battle has its verdict
};

}  // namespace kestrom
