#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/records/AIBuild.h"
#include "game/records/Bag.h"
#include "game/records/Challenge.h"
#include "game/records/GearBuild.h"
#include "game/records/InventoryItemDB.h"
#include "game/records/Robot.h"
#include "server/Database.h"

namespace kestrom::server {

// A fight the server handed out and pays once: an arena entry (with what the entry was when it
// was issued) or the account's challenge standing.
struct IssuedFight {
  int id = 0;
  int targetId = 0;   // the arena entry's id; 0 for a challenge
  std::string stamp;  // arena: the entry as issued; challenge: the standing's JSON
};

// The inventory side of an account beyond what registration writes: saving the robot and bag,
// item rows added and taken, the saved AI programs and gear builds, and the fights issued for
// pay. Its tables are made on first use of a database; the caller holds the transaction.
class InventoryStore {
 public:
  explicit InventoryStore(Database& database);

  bool ok() const { return ok_; }

  bool SaveRobot(int userId, const Robot& robot);
  bool SaveBag(int userId, const Bag& bag);
  std::optional<int> AddItem(int userId, const InventoryItemDB& item);
  bool DeleteItem(int userId, int rowId);
  // Marks exactly the rows listed as equipped.
  bool SetEquipped(int userId, std::span<const int> rows);

  std::vector<AIBuild> LoadAIBuilds(int userId);
  bool SaveAIBuilds(int userId, std::span<const AIBuild> builds);
  std::vector<GearBuild> LoadGearBuilds(int userId);
  bool SaveGearBuilds(int userId, std::span<const GearBuild> builds);

  // Issuing (the arena fight and challenge operations) and paying out.
  std::optional<int> IssueArenaFight(int userId, int arenaId, std::string_view entryStamp);
  std::optional<int> IssueChallenge(int userId, const Challenge& standing);
  std::optional<IssuedFight> OpenArenaFight(int userId, int arenaId);
  std::optional<IssuedFight> OpenChallenge(int userId);
  // The account's standing as last issued or paid, open or not.
  std::optional<Challenge> LastChallenge(int userId);
  bool CloseFight(int fightId, std::string_view stamp);

 private:
  std::optional<IssuedFight> OpenFight(int userId, std::string_view kind, int targetId);
  std::optional<int> Issue(int userId, std::string_view kind, int targetId, std::string_view stamp);

  Database& database_;
  bool ok_ = false;
};

}  // namespace kestrom::server
