/*
 * Lets an account enter the daily challenge and connects the challenge win to the ladder.
 * EnterChallenge renews the account's entry, issues the configured robots at most once a day,
 * records the issued challenge in the inventory for the win to be paid against, and commits these
 * together. The robots, the entry and the ladder are then sent whether or not the account may
 * enter.
 */
#include "server/ChallengeOperations.h"

#include <memory>

#include "game/records/RecordCodec.h"

namespace kestrom::server {

namespace {

constexpr int kLadderLength = 20;

}  // namespace

ChallengeOperations::ChallengeOperations(GameServer& game)
    : game_(game), challenges_(game.store().database()) {}

void ChallengeOperations::Install(GameServer& game) {
  auto challenge = std::make_shared<ChallengeOperations>(game);
  game.SetHandler(OperationCode::EnterChallenge,
                  [challenge](OperationContext& c) { return challenge->EnterChallenge(c); });
  // ChallengeWin reaches the ladder through this hook, so its counting uses the same store as the
  // entry.
  game.challengeWon = [challenge](int userId) { return challenge->challenges_.Win(userId); };
}

Reply ChallengeOperations::EnterChallenge(OperationContext& context) {
  const ChallengeRules& rules = game_.data().service.challenge;
  const int userId = *context.userId;
  Transaction transaction(game_.store().database());
  const auto user = game_.store().LoadUser(userId);
  // Must come before IssuedToday and Issue: it creates the row that Issue updates and clears the
  // issued mark of an earlier day.
  auto entry = challenges_.Today(userId, game_.clock().now());
  if (!user || !entry) return Reply{ReturnCode::Failed, {}};
  const bool allowed = user->RefreshTimes >= rules.enterRefreshes;
  // One challenge a day is issued to the win's check, however often the screen is entered.
  const bool issueNow = allowed && !challenges_.IssuedToday(userId);
  if (issueNow && !challenges_.Issue(userId, rules.robots[0], rules.robots[1], rules.robots[2])) {
    return Reply{ReturnCode::Failed, {}};
  }
  // Read again because the first copy was taken before Issue wrote the robot ids, and both the
  // inventory and the reply need the entry as issued.
  entry = challenges_.Today(userId, game_.clock().now());
  // The challenge win pays a challenge issued here.
  if (!entry || (issueNow && !game_.inventory().IssueChallenge(userId, *entry)) ||
      !transaction.Commit()) {
    return Reply{ReturnCode::Failed, {}};
  }
  Reply reply{allowed ? ReturnCode::Success : ReturnCode::Failed, {}};
  const ParameterCode slots[] = {ParameterCode::ChallengeRobot1, ParameterCode::ChallengeRobot2,
                                 ParameterCode::ChallengeRobot3};
  for (int i = 0; i < 3; ++i) {
    const Robot* robot = game_.data().StageEnemy(rules.robots[static_cast<std::size_t>(i)]);
    // An id without a stage enemy still fills its slot with a default robot carrying that id, so
    // the client gets three robots in every full reply.
    Robot sent = robot ? *robot : Robot{};
    sent.ID = rules.robots[static_cast<std::size_t>(i)];
    PutJson(reply.parameters, slots[i], WriteRecord(sent));
  }
  PutJson(reply.parameters, ParameterCode::ChallengeUser, WriteRecord(*entry));
  PutJson(reply.parameters, ParameterCode::ChallengeList,
          WriteList<Challenge>(challenges_.Ladder(kLadderLength)));
  return reply;
}

}  // namespace kestrom::server
