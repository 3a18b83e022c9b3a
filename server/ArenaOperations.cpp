/*
 * Serves the arena requests: Install hangs one shared object on the GameServer, and its handlers
 * load records, check them, change them in memory, save them and build the reply. The handlers
 * that write open a Transaction before their first read and answer with success only after Commit.
 * An arena's status carries the cycle: 0 idle, 1 on its run, 2 beaten, 3 run out. ArenaUpload
 * moves it from 0 to 1, ArenaStore::WinFight from 1 to 2, EndRuns from 1 to 3, and ArenaGet pays
 * and returns it to 0. A challenge needs an offer written by an earlier ArenaEnter.
 */
#include "server/ArenaOperations.h"

#include <memory>

#include "engine/ui/Utf8.h"
#include "game/records/RecordCodec.h"
#include "server/FriendListing.h"

namespace kestrom::server {

namespace {

std::uint8_t Key(ParameterCode code) {
  return static_cast<std::uint8_t>(code);
}

// A missing parameter reads as 0: no friend, rule 0, or an arena id that matches no row, since the
// table's ids start at 1.
int IntOf(const OperationContext& context, ParameterCode code) {
  return context.parameters.GetInt(Key(code)).value_or(0);
}

Reply Refused() {
  return Reply{ReturnCode::Failed, {}};
}

// An entry's run as a fight was issued on it: a new upload or the run's end makes another.
std::string EntryStamp(const ArenaEntry& entry) {
  // Arena 7 on its run, uploaded at time T, gives "7@T#1". Once beaten it gives "7@T#2", so a
  // stamp kept from the challenge no longer equals a fresh one.
  return std::to_string(entry.arena.ID) + "@" + FormatDateTime(entry.arena.UploadTime) + "#" +
         std::to_string(entry.arena.Status);
}

// Counted in code points, not bytes: seven characters of three bytes each (21 bytes) still fit.
constexpr std::size_t kNameLength = 7;

}  // namespace

ArenaOperations::ArenaOperations(GameServer& game)
    : game_(game), arenas_(game.store().database()), friends_(game.store().database()) {}

// The handlers and both hooks hold copies of the shared pointer, which keeps the object alive for
// as long as one of them stays installed.
void ArenaOperations::Install(GameServer& game) {
  auto arena = std::make_shared<ArenaOperations>(game);
  auto bind = [&](OperationCode code, Reply (ArenaOperations::*handler)(OperationContext&)) {
    // Captured by value because the handler outlives this call; `bind` may capture by reference
    // since it is used only here.
    game.SetHandler(code, [arena, handler](OperationContext& c) { return (*arena.*handler)(c); });
  };
  bind(OperationCode::ArenaCreate, &ArenaOperations::ArenaCreate);
  bind(OperationCode::ArenaEnter, &ArenaOperations::ArenaEnter);
  bind(OperationCode::ArenaUpload, &ArenaOperations::ArenaUpload);
  bind(OperationCode::ArenaChallenge, &ArenaOperations::ArenaChallenge);
  bind(OperationCode::ArenaGet, &ArenaOperations::ArenaGet);
  bind(OperationCode::ArenaReplay, &ArenaOperations::ArenaReplay);
  game.arenaEntryStamp = [arena](int arenaId) -> std::optional<std::string> {
    const auto entry = arena->arenas_.Find(arenaId);
    if (!entry) return std::nullopt;
    return EntryStamp(*entry);
  };
  // Passes on only whether the win was taken, not the bonus. It opens no transaction, so the
  // caller has to hold one.
  game.arenaWon = [arena](int userId, int arenaId) {
    return arena->arenas_.WinFight(userId, arenaId).has_value();
  };
}

// Works on a copy and loads the owner's account for it, one load per call, because a stored entry
// carries only the owner's id.
Arena ArenaOperations::Record(const ArenaEntry& entry) {
  Arena record = entry.arena;
  record.User = game_.store().LoadUser(entry.arena.UserID);
  return record;
}

// No timer ends a run. One whose time is up keeps status 1 until ArenaEnter or ArenaGet calls
// this, inside their transaction.
void ArenaOperations::EndRuns() {
  const ArenaRules& rules = game_.data().service.arena;
  const std::int64_t now = SecondsSinceEpoch(game_.clock().now());
  // Owner 0 as the exception leaves out no account with a nonzero id, so the caller's own arena is
  // checked too.
  for (ArenaEntry& entry : arenas_.Running(0, 1'000'000)) {
    // The cast makes the product 64-bit. With defendHours at 8 the limit is 28800 seconds, and a
    // run exactly that old ends.
    if (now - SecondsSinceEpoch(entry.arena.UploadTime) >=
        static_cast<std::int64_t>(rules.defendHours) * 3600) {
      entry.arena.Status = 3;
      arenas_.Save(entry);
    }
  }
}

Reply ArenaOperations::ArenaCreate(OperationContext& context) {
  const ArenaRules& rules = game_.data().service.arena;
  Transaction transaction(game_.store().database());
  auto user = game_.store().LoadUser(*context.userId);
  // IsOpenArena stops a second purchase before gold is taken; the table's unique owner would fail
  // the insert as well.
  if (!user || user->IsOpenArena || user->Gold < rules.createGold) return Refused();
  user->Gold -= rules.createGold;
  user->IsOpenArena = true;
  // The fee, the flag and the new arena go in under one commit, so none of them is kept without
  // the others.
  if (!game_.store().SaveUser(*user) || !arenas_.Create(user->ID) || !transaction.Commit()) {
    return Refused();
  }
  Reply reply{ReturnCode::Success, {}};
  PutJson(reply.parameters, ParameterCode::User, WriteRecord(*user));
  return reply;
}

Reply ArenaOperations::ArenaEnter(OperationContext& context) {
  const ArenaRules& rules = game_.data().service.arena;
  const int userId = *context.userId;
  Transaction transaction(game_.store().database());
  const auto user = game_.store().LoadUser(userId);
  // RefreshTimes is only compared here; entering does not use it up.
  if (!user || user->RefreshTimes < rules.enterRefreshes) return Refused();
  // Has to come before the reads below, so that the account's own arena shows its current status
  // and no run past its time is offered.
  EndRuns();
  // An account that has not opened an arena sees an empty one of its own.
  ArenaEntry own = arenas_.OfUser(userId).value_or(ArenaEntry{});
  // Gives an empty entry its owner, so Record can load the account for it as well.
  own.arena.UserID = userId;
  const auto offered = arenas_.Running(userId, rules.offered);
  std::vector<int> ids;
  std::vector<Arena> records;
  for (const ArenaEntry& entry : offered) {
    ids.push_back(entry.arena.ID);
    records.push_back(Record(entry));
  }
  // The ids sent to the client must be the ids stored, as ArenaChallenge accepts only stored
  // offers. An empty list clears the old ones.
  if (!arenas_.ReplaceOffers(userId, ids) || !transaction.Commit()) return Refused();
  // Finding no enemy is not a refusal: the reply still carries the account's own arena, the
  // friends and the ranking.
  Reply reply{offered.empty() ? ReturnCode::ArenaNoEnemy : ReturnCode::Success, {}};
  PutJson(reply.parameters, ParameterCode::Arena, WriteRecord(Record(own)));
  if (!records.empty())
    PutJson(reply.parameters, ParameterCode::ArenaEnemy, WriteRecord(records[0]));
  PutJson(reply.parameters, ParameterCode::ArenaList, WriteList<Arena>(records));
  PutJson(reply.parameters, ParameterCode::FriendList,
          WriteList<FriendList>(FriendListOf(game_.store(), friends_, userId, true)));
  std::vector<Arena> ranking;
  for (const ArenaEntry& entry : arenas_.Ranking(rules.rankLength))
    ranking.push_back(Record(entry));
  PutJson(reply.parameters, ParameterCode::ArenaRankList, WriteList<Arena>(ranking));
  return reply;
}

Reply ArenaOperations::ArenaUpload(OperationContext& context) {
  const ArenaRules& rules = game_.data().service.arena;
  const int userId = *context.userId;
  const std::string name(
      context.parameters.GetString(Key(ParameterCode::ArenaName)).value_or(std::string_view()));
  const int rule = IntOf(context, ParameterCode::ArenaRobotRule);
  const int friendId = IntOf(context, ParameterCode::FriendID);
  if (engine::ui::utf8::CodePointCount(name) > kNameLength || rule < 0 || rule > 2) {
    return Refused();
  }
  Transaction transaction(game_.store().database());
  auto user = game_.store().LoadUser(userId);
  auto entry = arenas_.OfUser(userId);
  auto robot = game_.store().LoadRobot(userId);
  // Status must be 0, so a finished run has to be collected through ArenaGet before the next
  // upload. Gold must exceed the fee: with a fee of 100, 100 is refused and 101 passes.
  if (!user || !entry || !robot || entry->arena.Status != 0 || user->Gold <= rules.uploadGold) {
    return Refused();
  }
  std::optional<Robot> second;
  if (friendId != 0) {
    // Only a friend's robot: an accepted friendship on the uploader's side.
    const auto row = friends_.Find(userId, friendId);
    if (!row || row->status != 2) return Refused();
    second = game_.store().LoadRobot(friendId);
    if (!second) return Refused();
  }
  user->Gold -= rules.uploadGold;
  // Changes only the loaded copies. They are stored inside the entry and the account's robot is
  // not saved, so later changes to that robot leave this run as it was.
  robot->Rules = rule;
  if (second) second->Rules = rule;
  entry->robot = robot;
  entry->robot2 = second;
  entry->rule = rule;
  entry->arena.Name = name;
  entry->arena.Status = 1;
  // The robot ids hold the owners' user ids, the same values ArenaStore derives when it reads the
  // entry back.
  entry->arena.RobotID = userId;
  entry->arena.RobotID2 = second ? friendId : 0;
  // Both bonuses are fixed at upload, so a later change of the rules does not alter what this run
  // pays. The gems are read from the rules on collection.
  entry->arena.OwnerBonus = rules.ownerBonus;
  entry->arena.WinnerBonus = rules.winnerBonus;
  entry->arena.UploadTime = game_.clock().now();
  // Robots scoring 1200 and 800 give the arena 2000; alone, the first gives 1200.
  entry->arena.Score = robot->Score + (second ? second->Score : 0);
  entry->arena.WinUserID = 0;
  if (!game_.store().SaveUser(*user) || !arenas_.Save(*entry) || !transaction.Commit()) {
    return Refused();
  }
  Reply reply{ReturnCode::Success, {}};
  PutJson(reply.parameters, ParameterCode::User, WriteRecord(*user));
  PutJson(reply.parameters, ParameterCode::Arena, WriteRecord(Record(*entry)));
  return reply;
}

Reply ArenaOperations::ArenaChallenge(OperationContext& context) {
  const ArenaRules& rules = game_.data().service.arena;
  const int userId = *context.userId;
  const int arenaId = IntOf(context, ParameterCode::ArenaFightID);
  Transaction transaction(game_.store().database());
  auto user = game_.store().LoadUser(userId);
  const auto entry = arenas_.Find(arenaId);
  const auto robot = game_.store().LoadRobot(userId);
  // Only an arena this account was offered, still on its run, and someone else's.
  if (!user || !entry || !robot || !arenas_.Offered(userId, arenaId) || entry->arena.Status != 1 ||
      entry->arena.UserID == userId || !entry->robot || user->Gold <= rules.fightGold) {
    return Refused();
  }
  // Charged when the fight is issued, whatever its outcome.
  user->Gold -= rules.fightGold;
  // The arena win pays a fight issued on the entry as it stands now.
  if (!game_.store().SaveUser(*user) || !arenas_.IssueFight(arenaId, userId, *robot) ||
      !game_.inventory().IssueArenaFight(userId, arenaId, EntryStamp(*entry)) ||
      !transaction.Commit()) {
    return Refused();
  }
  Reply reply{ReturnCode::Success, {}};
  PutJson(reply.parameters, ParameterCode::User, WriteRecord(*user));
  PutJson(reply.parameters, ParameterCode::RobotEnemy, WriteRecord(*entry->robot));
  if (entry->robot2)
    PutJson(reply.parameters, ParameterCode::RobotEnemy2, WriteRecord(*entry->robot2));
  return reply;
}

Reply ArenaOperations::ArenaGet(OperationContext& context) {
  const ArenaRules& rules = game_.data().service.arena;
  const int userId = *context.userId;
  Transaction transaction(game_.store().database());
  // Before the entry is read, so a run whose time has just passed is found with status 3 and can
  // be collected in this same request.
  EndRuns();
  auto user = game_.store().LoadUser(userId);
  auto entry = arenas_.OfUser(userId);
  // A finished run pays once: beaten, the owner's bonus; run out, both bonuses and the gems.
  if (!user || !entry || (entry->arena.Status != 2 && entry->arena.Status != 3)) return Refused();
  const bool ranOut = entry->arena.Status == 3;
  // With an owner bonus of 50 and a winner bonus of 100, a beaten run pays 50 and one that ran out
  // pays 150 plus the gems.
  const int gold = entry->arena.OwnerBonus + (ranOut ? entry->arena.WinnerBonus : 0);
  const int gems = ranOut ? rules.runOutGems : 0;
  user->Gold += gold;
  user->Gem += gems;
  // Saved together with the gold, this is what makes a second request fail the status check. The
  // robots and the replay fight stay in the entry, so ArenaReplay still works afterwards.
  entry->arena.Status = 0;
  if (!game_.store().SaveUser(*user) || !arenas_.Save(*entry) || !transaction.Commit()) {
    return Refused();
  }
  Reply reply{ReturnCode::Success, {}};
  PutJson(reply.parameters, ParameterCode::User, WriteRecord(*user));
  PutJson(reply.parameters, ParameterCode::Arena, WriteRecord(Record(*entry)));
  reply.parameters.Set(Key(ParameterCode::GetGold), std::int32_t{gold});
  reply.parameters.Set(Key(ParameterCode::GetGem), std::int32_t{gems});
  return reply;
}

Reply ArenaOperations::ArenaReplay(OperationContext& context) {
  const auto entry = arenas_.OfUser(*context.userId);
  // A replayFight of 0 skips the lookup and ends in a refusal, as does a fight that is gone or
  // unreadable.
  const auto fight = entry && entry->replayFight ? arenas_.Fight(entry->replayFight) : std::nullopt;
  if (!fight || !entry->robot) return Refused();
  Reply reply{ReturnCode::Success, {}};
  // The challenger is the robot stored when the fight was issued, not the account's present one.
  PutJson(reply.parameters, ParameterCode::Robot, WriteRecord(fight->challenger));
  PutJson(reply.parameters, ParameterCode::RobotEnemy, WriteRecord(*entry->robot));
  if (entry->robot2)
    PutJson(reply.parameters, ParameterCode::RobotEnemy2, WriteRecord(*entry->robot2));
  return reply;
}

}  // namespace kestrom::server
