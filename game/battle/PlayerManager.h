#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/DataPlayer.h"
#include "game/records/Robot.h"
#include "game/records/User.h"

namespace kestrom {

class LevelDesign;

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

  // Developer buttons: the level robot `currentLevel` into slot 0; slot 0 into the test slot.
  void CheatCopyLevel();
  void CheatCopyToPlayer4();

  // The verdict of a battle: the side tag ("Player1" or "Player2") of the robot that lost.
  // Stops both robots' cores and remembers the loser; the battle flow builds on it.
  void GameOver(const std::string& loserTag);

  std::array<DataPlayerPtr, kRobotSlots> dataPlayer;
  int currentLevel = 0;
  engine::ObjectHandle levelDesign;  // the object carrying the LevelDesign component
  std::optional<kestrom::User> user;
  GameType gameType = GameType::Normal;
  std::string robotSlots = "robot_slots.json";
  std::string loser;  // the tag named by the last verdict; empty before any

 private:
  LevelDesign* FindLevelDesign() const;
  void LoadSlots();
};

}  // namespace kestrom
