#include "server/GameServer.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/records/RecordCodec.h"
#include "server/AccountOperations.h"
#include "server/ArenaOperations.h"
#include "server/BattleOperations.h"
#include "server/ChallengeOperations.h"
#include "server/DeveloperOperations.h"
#include "server/FriendOperations.h"
#include "server/InventoryOperations.h"
#include "server/RequestCheck.h"
#include "server/ShopOperations.h"

namespace kestrom::server {

namespace {

std::uint8_t Key(ParameterCode code) {
  return static_cast<std::uint8_t>(code);
}

std::string_view Text(const ParameterDictionary& parameters, ParameterCode code) {
  return parameters.GetString(Key(code)).value_or(std::string_view());
}

}  // namespace

void PutJson(ParameterDictionary& parameters, ParameterCode code, std::string json) {
  parameters.Set(Key(code), std::move(json));
}

GameServer::GameServer(AccountStore& store, const GameData& data, ServerSettings settings,
                       ServerClock clock)
    : store_(store),
      data_(data),
      settings_(settings),
      clock_(std::move(clock)),
      accounts_(store_, data_, settings_, clock_),
      inventory_(store_.database()) {
  SetHandler(
      OperationCode::Login, [this](OperationContext& c) { return Login(c); }, false);
  SetHandler(
      OperationCode::Register, [this](OperationContext& c) { return Register(c); }, false);
  // The client sends one of the pair (its scene's choice); both are answered alike.
  SetHandler(OperationCode::Reconnect, [this](OperationContext& c) { return Reconnect(c); });
  SetHandler(OperationCode::ReconnectNew, [this](OperationContext& c) { return Reconnect(c); });
  AddInventoryOperations(*this);
  AddBattleOperations(*this);
  ShopOperations::Install(*this);
  ArenaOperations::Install(*this);
  ChallengeOperations::Install(*this);
  FriendOperations::Install(*this);
  AccountOperations::Install(*this);
  DeveloperOperations::Install(*this, settings_.developer);
}

void GameServer::SetHandler(OperationCode code, Handler handler, bool bound) {
  handlers_[code] = Entry{std::move(handler), bound};
}

std::optional<int> GameServer::SessionUser(ConnectionId connection) const {
  const auto at = sessions_.find(connection);
  if (at == sessions_.end()) return std::nullopt;
  return at->second;
}

void GameServer::Disconnected(ConnectionId connection) {
  sessions_.erase(connection);
}

std::optional<std::string> GameServer::UserIdMismatch(const OperationContext& context) {
  if (!context.operation.sends.contains(ParameterCode::UserID)) return std::nullopt;
  const auto sent = context.parameters.GetInt(Key(ParameterCode::UserID));
  if (sent && context.userId && *sent == *context.userId) return std::nullopt;
  return fmt::format("{}: parameter UserID ({}) names another user than this connection's",
                     context.operation.name, static_cast<int>(ParameterCode::UserID));
}

Reply GameServer::Handle(ConnectionId connection, std::uint8_t operationCode,
                         const ParameterDictionary& parameters) {
  Reply reply;
  const auto code = OperationCodeFromWire(operationCode);
  const OperationSpec* spec = code ? FindOperation(*code) : nullptr;
  const auto entry = code ? handlers_.find(*code) : handlers_.end();
  const std::optional<int> user = SessionUser(connection);
  if (!spec || entry == handlers_.end()) {
    engine::LogWarning("server: operation {} is not answered here", operationCode);
  } else if (auto problem = CheckRequest(*spec, parameters)) {
    engine::LogWarning("server: {}", *problem);
  } else {
    OperationContext context{connection, *spec, parameters, user};
    if (entry->second.bound && !user) {
      engine::LogWarning("server: {}: the connection has no signed-in user", spec->name);
    } else if (auto mismatch = entry->second.bound ? UserIdMismatch(context) : std::nullopt) {
      engine::LogWarning("server: {}", *mismatch);
    } else {
      reply = entry->second.handler(context);
    }
  }
  const std::optional<int> after = SessionUser(connection);
  engine::LogInfo("operation {} {} user {} return {}", operationCode,
                  code ? NameOf(*code) : "unknown", after.value_or(0),
                  static_cast<int>(reply.code));
  return reply;
}

Reply GameServer::Login(OperationContext& context) {
  const float version = context.parameters.GetFloat(Key(ParameterCode::Version)).value_or(0.0f);
  LoginOutcome outcome =
      accounts_.Login(Text(context.parameters, ParameterCode::Username),
                      Text(context.parameters, ParameterCode::Password), version);
  Reply reply;
  reply.code = outcome.code;
  if (outcome.code != ReturnCode::Success) return reply;
  sessions_[context.connection] = outcome.userId;
  PutJson(reply.parameters, ParameterCode::User, WriteRecord(outcome.user));
  PutJson(reply.parameters, ParameterCode::Robot, WriteRecord(outcome.robot));
  PutJson(reply.parameters, ParameterCode::RobotEnemy, WriteRecord(outcome.enemy));
  // The client takes the refresh time only outside the tutorial, so only then is it sent.
  if (!outcome.user.IsInTutorial) {
    PutJson(reply.parameters, ParameterCode::RefreshTime, WriteDateTimeValue(outcome.refreshTime));
  }
  return reply;
}

Reply GameServer::Register(OperationContext& context) {
  // The robot, bag and items the client sends are checked but not kept: every account starts
  // with the data set's starter kit.
  Reply reply;
  reply.code = accounts_.Register(Text(context.parameters, ParameterCode::Username),
                                  Text(context.parameters, ParameterCode::Password));
  return reply;
}

Reply GameServer::Reconnect(OperationContext& context) {
  // The guard has checked that this connection is bound to the user it names: a bare user id
  // on a fresh connection signs nobody in.
  Reply reply;
  reply.code = accounts_.UserExists(*context.userId) ? ReturnCode::Success : ReturnCode::Failed;
  return reply;
}

}  // namespace kestrom::server
