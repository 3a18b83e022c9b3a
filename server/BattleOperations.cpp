/*
 * Settles the battles a client reports: a story enemy beaten or skipped, an arena fight won, a
 * challenge won. Each handler opens a Transaction, loads the account, checks the request against
 * the server's own records, changes the User in memory, and sets a success code only after saving
 * and committing. An earlier return lets the Transaction's destructor roll back. The story
 * handlers run Today, PassStage and IssueEnemy in that order, because the enemy is chosen from the
 * count PassStage has just moved. The arena and challenge wins are paid against an open fight,
 * which is closed in the same transaction as the payment.
 */
#include "server/BattleOperations.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/records/RecordCodec.h"
#include "server/BagCheck.h"
#include "server/Database.h"
#include "server/OperationKit.h"

namespace kestrom::server {

namespace {

// A day has ten story enemies: `EnemyTodayNum` counts 1 to 10 while one is issued and stands at
// 11 once the tenth is beaten.
constexpr int kEnemiesPerDay = 10;
// The progress count (`RefreshTimes`, one per finished day) that opens the arena.
constexpr int kArenaOpensAt = 5;

class BattleOperations {
 public:
  explicit BattleOperations(GameServer& game) : game_(game) {}

  Reply GameWin(OperationContext& context) {
    const int userId = *context.userId;
    Reply reply;
    auto robot = ReadSent<Robot>(context, ParameterCode::Robot);
    auto retry = ReadSent<int>(context, ParameterCode::RetryTime);
    auto review = ReadSent<int>(context, ParameterCode::RobotReviewData);
    if (!robot || !retry || !review) {
      Refuse(context, "a parameter does not read");
      return reply;
    }
    if (retry.value() < 0) {
      Refuse(context, "RetryTime is below 0");
      return reply;
    }
    if (review.value() < -1 || review.value() > 1) {
      Refuse(context, "RobotReviewData is not -1, 0 or 1");
      return reply;
    }
    Transaction transaction(game_.store().database());
    auto user = Today(userId);
    if (!user) return reply;
    // The count is also the guard against paying twice: once the tenth win has moved it to 11, a
    // repeated report stops here and cannot raise RefreshTimes again.
    if (user->EnemyTodayNum < 1 || user->EnemyTodayNum > kEnemiesPerDay) {
      Refuse(context, "the day's enemies are all beaten");
      return reply;
    }
    std::string problem;
    const auto items = game_.store().LoadItems(userId);
    const auto bag = game_.store().LoadBag(userId);
    const auto stored = game_.store().LoadRobot(userId);
    // A missing bag must be caught before it is dereferenced, and it then counts as a failed
    // check. The contents handed back are needed again below for the score.
    auto contents =
        bag ? CheckRobotAgainstBag(robot.value(), *bag, items, *game_.data().catalogue, &problem)
            : std::nullopt;
    if (!contents || !stored) {
      Refuse(context, problem);
      return reply;
    }
    // The sent robot is saved with three fields replaced: the score is worked out from the checked
    // parts, and Rules and Review keep their stored values, so a client cannot set any of them by
    // reporting a win.
    Robot saved = robot.value();
    saved.Score = game_.data().catalogue->RobotScore(contents->parts);
    saved.Rules = stored->Rules;
    saved.Review = stored->Review;
    if (!game_.inventory().SaveRobot(userId, saved)) return reply;

    // The beaten stage is kept before PassStage moves the count, since the reward belongs to the
    // old number and the next enemy to the new one. Beating enemy 3 leaves stage at 3 and
    // EnemyTodayNum at 4: reward 3 is paid and enemy 4 is issued.
    const int stage = user->EnemyTodayNum;
    PassStage(*user);
    // The tenth win ends the day, so no stage reward is looked up and no enemy is issued; the
    // day's gems are paid instead. With RefreshTimes at 4, this win makes it 5 and opens the
    // arena; from 3 it becomes 4 and the arena stays as it was.
    if (stage == kEnemiesPerDay) {
      user->RefreshTimes += 1;
      if (user->RefreshTimes >= kArenaOpensAt) user->IsOpenArena = true;
      user->Gem += game_.data().rewards.todayDoneGems;
      if (!game_.store().SaveUser(*user) || !transaction.Commit()) return reply;
      reply.code = ReturnCode::TodayDone;
      Put(reply, ParameterCode::User, *user);
      Put(reply, ParameterCode::GetGem, game_.data().rewards.todayDoneGems);
      return reply;
    }
    const StageReward* reward = game_.data().rewards.Stage(stage);
    // Stands in for a stage that has no reward entry, so the code below can read the reward
    // without a null check. It is declared at this level because the pointer is used until the end
    // of the method.
    const StageReward none;
    if (!reward) reward = &none;
    const Robot* next = IssueEnemy(*user);
    if (!next) return reply;
    std::optional<InventoryItemDB> item;
    // The item is copied so that its new row number can be written into ID; the client then
    // receives the item under the number it is stored by, and the reward data stays unchanged.
    if (reward->item) {
      item = *reward->item;
      const auto row = game_.inventory().AddItem(userId, *item);
      if (!row) return reply;
      item->ID = *row;
    }
    user->Gold += reward->gold;
    user->Gem += reward->gems;
    if (!game_.store().SaveUser(*user) || !transaction.Commit()) return reply;
    Put(reply, ParameterCode::User, *user);
    Put(reply, ParameterCode::RobotEnemy, *next);
    // Gold, gems and item are all granted, but the code can name only one: an item comes before
    // gems, and gems before gold. A reward of 50 gold and 2 gems answers GetGem with 2, and the
    // gold shows only in the User sent along.
    if (item) {
      reply.code = ReturnCode::GetItem;
      Put(reply, ParameterCode::GetItem, *item);
    } else if (reward->gems > 0) {
      reply.code = ReturnCode::GetGem;
      Put(reply, ParameterCode::GetGem, reward->gems);
    } else {
      reply.code = ReturnCode::GetGold;
      Put(reply, ParameterCode::GetGold, reward->gold);
    }
    return reply;
  }

  Reply SkipEnemy(OperationContext& context) {
    const int userId = *context.userId;
    Reply reply;
    Transaction transaction(game_.store().database());
    auto user = Today(userId);
    if (!user) return reply;
    if (user->EnemyTodayNum >= 1 && user->EnemyTodayNum <= kEnemiesPerDay) {
      PassStage(*user);
      // The chain stops at its first failure, so Success means that the enemy was issued, the
      // account saved and the transaction committed. Unlike a win, a skip pays nothing and leaves
      // RefreshTimes alone.
      if (IssueEnemy(*user) && game_.store().SaveUser(*user) && transaction.Commit()) {
        reply.code = ReturnCode::Success;
      }
    } else {
      Refuse(context, "the day's enemies are all beaten");
    }
    // Read whatever the code: the account and its enemy as they now stand.
    auto now = game_.store().LoadUser(userId);
    const Robot* enemy = now ? game_.data().EnemyOf(*now) : nullptr;
    // The reply is replaced by an empty one here, because a User without its enemy would be only
    // half of the answer.
    if (!now || !enemy) return Reply{};
    Put(reply, ParameterCode::User, *now);
    Put(reply, ParameterCode::RobotEnemy, EnemyFor(*now, *enemy));
    return reply;
  }

  Reply ArenaWin(OperationContext& context) {
    const int userId = *context.userId;
    Reply reply;
    auto arenaId = ReadSent<int>(context, ParameterCode::ArenaFightID);
    if (!arenaId) return reply;
    Transaction transaction(game_.store().database());
    const auto fight = game_.inventory().OpenArenaFight(userId, arenaId.value());
    auto user = game_.store().LoadUser(userId);
    if (!fight || !user) {
      Refuse(context, "no fight of that arena was issued, or it was paid");
      return reply;
    }
    // The stamp taken when the fight was issued must still match the arena entry. If no stamp hook
    // is installed there is nothing to compare, and the fight is treated as changed.
    const auto now = game_.arenaEntryStamp ? game_.arenaEntryStamp(arenaId.value()) : std::nullopt;
    if (!now || *now != fight->stamp) {
      // The entry went or changed: the fight is over, unpaid, and the client is told to update.
      if (game_.inventory().CloseFight(fight->id, fight->stamp) && transaction.Commit()) {
        reply.code = ReturnCode::NeedUpdate;
      }
      return reply;
    }
    // The standing follows the payment; a standing out of step with the issued fight is logged,
    // never a reason to withhold a win the fight check allowed.
    if (game_.arenaWon && !game_.arenaWon(userId, arenaId.value())) {
      engine::LogWarning("ArenaWin: arena {} had no open fight of user {} to mark beaten",
                         arenaId.value(), userId);
    }
    const int gold = game_.data().rewards.arenaWinGold;
    user->Gold += gold;
    // The gold and the closing of the fight are committed together. Closing without paying would
    // lose the win, and paying without closing would let the same fight be paid again.
    if (!game_.store().SaveUser(*user) || !game_.inventory().CloseFight(fight->id, fight->stamp) ||
        !transaction.Commit()) {
      return reply;
    }
    reply.code = ReturnCode::Success;
    Put(reply, ParameterCode::User, *user);
    Put(reply, ParameterCode::GetGold, gold);
    return reply;
  }

  Reply ChallengeWin(OperationContext& context) {
    const int userId = *context.userId;
    Reply reply;
    auto score = ReadSent<int>(context, ParameterCode::RobotScore);
    Transaction transaction(game_.store().database());
    auto user = game_.store().LoadUser(userId);
    if (!user || !score) return reply;
    const auto fight = game_.inventory().OpenChallenge(userId);
    // An account with no earlier challenge starts from a default record, which gets its user id on
    // the next line, so the reply has a standing to send even when the win is refused.
    Challenge standing = game_.inventory().LastChallenge(userId).value_or(Challenge{});
    if (standing.UserID == 0) standing.UserID = userId;
    int gems = 0;
    const auto own = OwnScore(userId);
    if (!fight) {
      Refuse(context, "no challenge was issued, or it was paid");
    } else if (!own || *own != score.value()) {
      // The client's score is only compared, never stored: the standing takes the server's own
      // figure. A bag changed since the client computed its score ends here when the two differ.
      Refuse(context, "RobotScore is not the score of the account's robot");
    } else {
      gems = game_.data().rewards.challengeWinGems;
      standing.WinTimes += 1;
      standing.IsWin = true;
      standing.UserScore = *own;
      user->Gem += gems;
      // The hook installed by ChallengeOperations updates the ladder through the same database, so
      // its write belongs to this transaction and is undone with it. A false result is only
      // logged; the open fight decides the payment.
      if (game_.challengeWon && !game_.challengeWon(userId)) {
        engine::LogWarning("ChallengeWin: user {} had no open challenge on the ladder to count",
                           userId);
      }
      if (game_.store().SaveUser(*user) &&
          game_.inventory().CloseFight(fight->id, WriteRecord(standing)) && transaction.Commit()) {
        reply.code = ReturnCode::Success;
      } else {
        gems = 0;
        user = game_.store().LoadUser(userId);
        if (!user) return Reply{};
      }
    }
    // Read whatever the code.
    Put(reply, ParameterCode::User, *user);
    Put(reply, ParameterCode::ChallengeUser, standing);
    Put(reply, ParameterCode::GetGem, gems);
    return reply;
  }

 private:
  // The account with the day renewed when the calendar has moved on; the caller commits.
  std::optional<User> Today(int userId) {
    auto user = game_.store().LoadUser(userId);
    // A failed load and a failed renewal look the same to the callers, which return their reply
    // without a success code.
    if (!user || !game_.accounts().RenewDay(*user)) return std::nullopt;
    return user;
  }

  // The next count of the day. Past the last tutorial battle (won, or skipped by a client that
  // lets it) the account leaves the tutorial and fights the story enemies from that count on;
  // the reply's user tells the client.
  void PassStage(User& user) const {
    // With three tutorial battles, passing count 3 gives 4, which is above 3, so the tutorial ends
    // and enemy 4 is already a story enemy. Passing count 2 gives 3 and stays inside it.
    user.EnemyTodayNum += 1;
    if (user.IsInTutorial && user.EnemyTodayNum > game_.data().TutorialBattles()) {
      user.IsInTutorial = false;
    }
  }

  // Works on a copy, so the design held in the game data is not marked with one account's id and
  // user.
  Robot EnemyFor(const User& user, const Robot& design) const {
    Robot enemy = design;
    enemy.ID = user.RobotEnemyID;
    enemy.User = user;
    return enemy;
  }

  // The enemy of the account's count (the tutorial's while it is in it), issued to it.
  const Robot* IssueEnemy(User& user) {
    const Robot* enemy = game_.data().EnemyOf(user);
    if (!enemy) return nullptr;
    // The id must be set before EnemyFor runs, because EnemyFor copies it from the user into the
    // enemy.
    user.RobotEnemyID = game_.data().EnemyId(*enemy);
    issued_ = EnemyFor(user, *enemy);
    return &issued_;
  }

  // The score of the account's robot as its bag makes it.
  std::optional<int> OwnScore(int userId) {
    const auto bag = game_.store().LoadBag(userId);
    if (!bag) return std::nullopt;
    const auto items = game_.store().LoadItems(userId);
    auto contents = ResolveBag(*bag, items, *game_.data().catalogue, nullptr);
    if (!contents) return std::nullopt;
    return game_.data().catalogue->RobotScore(contents->parts);
  }

  GameServer& game_;
  // Holds the enemy last issued. IssueEnemy returns a pointer to it, so that pointer shows the new
  // enemy after the next call.
  Robot issued_;
};

}  // namespace

void AddBattleOperations(GameServer& game) {
  // The handlers share one object and each holds a reference to it, so it lives as long as any of
  // them is installed.
  auto operations = std::make_shared<BattleOperations>(game);
  game.SetHandler(OperationCode::GameWin,
                  [operations](OperationContext& c) { return operations->GameWin(c); });
  game.SetHandler(OperationCode::SkipEnemy,
                  [operations](OperationContext& c) { return operations->SkipEnemy(c); });
  game.SetHandler(OperationCode::ArenaWin,
                  [operations](OperationContext& c) { return operations->ArenaWin(c); });
  game.SetHandler(OperationCode::ChallengeWin,
                  [operations](OperationContext& c) { return operations->ChallengeWin(c); });
}

}  // namespace kestrom::server
