/*
 * Answers a signed-in account's friend requests with calls on the friend table, where a friendship
 * is a mirrored pair of rows. A handler takes the account from the context and the other id from
 * the request, and checks the row it depends on before writing. Changes that touch both rows are
 * committed first; only then is the whole list read again for the reply.
 */
#include "server/FriendOperations.h"

#include <memory>

#include "engine/ui/Utf8.h"
#include "game/records/RecordCodec.h"
#include "server/FriendListing.h"

namespace kestrom::server {

namespace {

std::uint8_t Key(ParameterCode code) {
  return static_cast<std::uint8_t>(code);
}

// A request without the parameter gives 0, which goes through the same lookups as a sent id.
int FriendIdOf(const OperationContext& context) {
  return context.parameters.GetInt(Key(ParameterCode::FriendID)).value_or(0);
}

Reply Refused() {
  return Reply{ReturnCode::Failed, {}};
}

}  // namespace

FriendOperations::FriendOperations(GameServer& game)
    : game_(game), friends_(game.store().database()) {}

void FriendOperations::Install(GameServer& game) {
  // One instance serves the handlers bound below: each lambda holds a share of it, so it lives as
  // long as one of them is registered.
  auto friends = std::make_shared<FriendOperations>(game);
  auto bind = [&](OperationCode code, Reply (FriendOperations::*handler)(OperationContext&)) {
    game.SetHandler(code,
                    [friends, handler](OperationContext& c) { return (*friends.*handler)(c); });
  };
  bind(OperationCode::EnterFriend, &FriendOperations::EnterFriend);
  bind(OperationCode::AddFriend, &FriendOperations::AddFriend);
  bind(OperationCode::AcceptFriend, &FriendOperations::AcceptFriend);
  bind(OperationCode::DeleteFriend, &FriendOperations::DeleteFriend);
  bind(OperationCode::ChangeFriendName, &FriendOperations::ChangeFriendName);
  bind(OperationCode::FightFriend, &FriendOperations::FightFriend);
}

Reply FriendOperations::WithList(ReturnCode code, int userId) {
  Reply reply{code, {}};
  PutJson(reply.parameters, ParameterCode::FriendList,
          WriteList<FriendList>(FriendListOf(game_.store(), friends_, userId)));
  return reply;
}

Reply FriendOperations::EnterFriend(OperationContext& context) {
  // The user id is dereferenced unchecked here and in the other handlers, so they must be
  // registered as bound: Handle then turns away a connection without a signed-in user.
  return WithList(ReturnCode::Success, *context.userId);
}

Reply FriendOperations::AddFriend(OperationContext& context) {
  const int userId = *context.userId;
  const int other = FriendIdOf(context);
  // Another account that exists, not yet listed either way.
  if (other == userId || !game_.store().LoadUser(other) || friends_.Find(userId, other) ||
      friends_.Find(other, userId)) {
    return Refused();
  }
  // The pair is two inserts, so they share a transaction, and Success is sent only once Commit has
  // reported true.
  Transaction transaction(game_.store().database());
  if (!friends_.AddPair(userId, other) || !transaction.Commit()) return Refused();
  return WithList(ReturnCode::Success, userId);
}

Reply FriendOperations::AcceptFriend(OperationContext& context) {
  const int userId = *context.userId;
  const int other = FriendIdOf(context);
  // When 3 asks 8, the row of 3 has status 0 and the row of 8 has status 1. So 8 can accept, while
  // 3 accepting its own request, or 8 accepting twice (status 2 by then), is refused.
  const auto row = friends_.Find(userId, other);
  // Only a request the other account made to this one.
  if (!row || row->status != 1) return Refused();
  Transaction transaction(game_.store().database());
  if (!friends_.SetStatusBoth(userId, other, 2) || !transaction.Commit()) return Refused();
  return WithList(ReturnCode::Success, userId);
}

Reply FriendOperations::DeleteFriend(OperationContext& context) {
  const int userId = *context.userId;
  const int other = FriendIdOf(context);
  // The status is not looked at: the same path withdraws a request, declines one and ends a
  // friendship.
  if (!friends_.Find(userId, other)) return Refused();
  Transaction transaction(game_.store().database());
  if (!friends_.DeletePair(userId, other) || !transaction.Commit()) return Refused();
  return WithList(ReturnCode::Success, userId);
}

Reply FriendOperations::ChangeFriendName(OperationContext& context) {
  const int userId = *context.userId;
  const int other = FriendIdOf(context);
  const std::string name(
      context.parameters.GetString(Key(ParameterCode::FriendName)).value_or(std::string_view()));
  // An empty or absent name passes and makes the list show the friend's own name again.
  if (engine::ui::utf8::CodePointCount(name) > kNameLength || !friends_.Find(userId, other)) {
    return Refused();
  }
  if (!friends_.Rename(userId, other, name)) return Refused();
  return WithList(ReturnCode::Success, userId);
}

Reply FriendOperations::FightFriend(OperationContext& context) {
  const int userId = *context.userId;
  const int other = FriendIdOf(context);
  const auto row = friends_.Find(userId, other);
  // An unknown pair, a request still waiting and a friend without a robot all end in the same
  // refusal.
  const auto robot = row && row->status == 2 ? game_.store().LoadRobot(other) : std::nullopt;
  if (!robot) return Refused();
  Reply reply{ReturnCode::Success, {}};
  PutJson(reply.parameters, ParameterCode::RobotEnemy, WriteRecord(*robot));
  return reply;
}

}  // namespace kestrom::server
