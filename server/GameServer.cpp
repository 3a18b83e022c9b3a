/*
 * Routes each request to the handler registered for its operation code and remembers which user a
 * connection is signed in as. Handle checks a request and runs its handler on the spot.
 * HandleLater can instead give the password step of a sign-in to the workers: HashLater submits
 * it, its callback finishes the sign-in, and Resume then replays what the connection sent
 * meanwhile. An entry in `hashing_` marks a connection with such a sign-in under way and holds its
 * waiting requests, while `sessions_` is filled by a successful login.
 */
#include "server/GameServer.h"

#include <fmt/format.h>
#include <sodium.h>

#include <memory>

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

// An absent parameter reads as empty text, so callers cannot tell the two apart.
std::string_view Text(const ParameterDictionary& parameters, ParameterCode code) {
  return parameters.GetString(Key(code)).value_or(std::string_view());
}

}  // namespace

// The text is stored as given, without a check that it is JSON.
void PutJson(ParameterDictionary& parameters, ParameterCode code, std::string json) {
  parameters.Set(Key(code), std::move(json));
}

// `accounts_`, `inventory_` and `throttle_` are built from other members. Members are initialised
// in the order of their declaration, so the ones used here must be declared before them.
GameServer::GameServer(AccountStore& store, const GameData& data, ServerSettings settings,
                       ServerClock clock)
    : store_(store),
      data_(data),
      settings_(settings),
      clock_(std::move(clock)),
      accounts_(store_, data_, settings_, clock_),
      inventory_(store_.database()),
      throttle_(settings_.signInLimits) {
  // Login and Register are registered as not bound, since a fresh connection has no user yet and
  // Handle would otherwise turn it away.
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
  // Registering a code again replaces its entry, so the later of two installers wins.
  handlers_[code] = Entry{std::move(handler), bound};
}

std::optional<int> GameServer::SessionUser(ConnectionId connection) const {
  const auto at = sessions_.find(connection);
  if (at == sessions_.end()) return std::nullopt;
  return at->second;
}

void GameServer::Disconnected(ConnectionId connection) {
  sessions_.erase(connection);
  // This drops the waiting requests along with their answers, and tells a sign-in callback still
  // to come that it has nothing left to do.
  hashing_.erase(connection);
  throttle_.Forget(connection);
}

std::optional<std::string> GameServer::UserIdMismatch(const OperationContext& context) {
  // An operation that does not declare the parameter passes. Where it is declared, leaving it out
  // counts as a mismatch, just like user 12 sending 15.
  if (!context.operation.sends.contains(ParameterCode::UserID)) return std::nullopt;
  const auto sent = context.parameters.GetInt(Key(ParameterCode::UserID));
  if (sent && context.userId && *sent == *context.userId) return std::nullopt;
  return fmt::format("{}: parameter UserID ({}) names another user than this connection's",
                     context.operation.name, static_cast<int>(ParameterCode::UserID));
}

Reply GameServer::Handle(ConnectionId connection, std::uint8_t operationCode,
                         const ParameterDictionary& parameters) {
  // Each rejection below leaves this default reply as it is; only a handler replaces it.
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
    // The session is tested before the user id, so a connection that is not signed in gets its own
    // log line rather than a mismatch.
    if (entry->second.bound && !user) {
      engine::LogWarning("server: {}: the connection has no signed-in user", spec->name);
    } else if (auto mismatch = entry->second.bound ? UserIdMismatch(context) : std::nullopt) {
      engine::LogWarning("server: {}", *mismatch);
    } else {
      reply = entry->second.handler(context);
    }
  }
  // Logged after the handler has run, so a successful login already shows its user id; a
  // connection without a session shows 0.
  LogOutcome(operationCode, connection, reply);
  return reply;
}

void GameServer::LogOutcome(std::uint8_t operationCode, ConnectionId connection,
                            const Reply& reply) const {
  const auto code = OperationCodeFromWire(operationCode);
  engine::LogInfo("operation {} {} user {} return {}", operationCode,
                  code ? NameOf(*code) : "unknown", SessionUser(connection).value_or(0),
                  static_cast<int>(reply.code));
}

void GameServer::HandleLater(ConnectionId connection, std::uint32_t address,
                             std::uint8_t operationCode, const ParameterDictionary& parameters,
                             Answer answer) {
  // While a sign-in is under way everything else from the connection waits, further sign-ins
  // included. Requests sent right behind a login thus run in the order they came and with the
  // session it creates.
  if (const auto waiting = hashing_.find(connection); waiting != hashing_.end()) {
    // Behind a sign-in under way; a client that floods its own link is refused.
    constexpr std::size_t kMostWaiting = 32;
    // With 32 requests waiting, the next one is refused at once, ahead of those still in the
    // queue.
    if (waiting->second.size() < kMostWaiting) {
      waiting->second.push_back({address, operationCode, parameters, std::move(answer)});
      return;
    }
    engine::LogWarning("server: connection {}: a request was refused: {} wait behind a sign-in",
                       connection, kMostWaiting);
    Reply refused;
    LogOutcome(operationCode, connection, refused);
    if (answer) answer(std::move(refused));
    return;
  }
  const auto code = OperationCodeFromWire(operationCode);
  const OperationSpec* spec = code ? FindOperation(*code) : nullptr;
  const bool signIn = code == OperationCode::Login || code == OperationCode::Register;
  // A sign-in that fails the check is left to Handle, which checks it again and logs the problem.
  // HashLater stands last because it can move `answer` away, so it must not run unless the
  // conditions before it hold.
  if (workers_ != nullptr && signIn && spec != nullptr && !CheckRequest(*spec, parameters) &&
      HashLater(connection, address, *code, parameters, answer))
    return;
  if (answer) answer(Handle(connection, operationCode, parameters));
}

// Splits a sign-in in two. `work` does the slow password step on values it shares with `done` and
// touches no server state; `done` records the outcome, answers and lets the waiting requests go
// on. So `done` has to run after `work`, and where the server's state may be changed.
bool GameServer::HashLater(ConnectionId connection, std::uint32_t address, OperationCode code,
                           const ParameterDictionary& parameters, Answer& answer) {
  // Copied because the callbacks run later, when the request's parameters may be gone.
  const std::string username(Text(parameters, ParameterCode::Username));
  const SignInThrottle::Who who{connection, address, username};
  const auto opCode = static_cast<std::uint8_t>(code);
  const auto refuse = [&](ReturnCode returned) {
    Reply reply;
    reply.code = returned;
    LogOutcome(opCode, connection, reply);
    if (answer) answer(std::move(reply));
    return true;
  };
  // Asked first, so that a refused attempt costs neither an account lookup nor a hash.
  if (throttle_.Refused(who)) {
    engine::LogWarning("server: connection {}: {} refused: too many failed attempts", connection,
                       NameOf(code));
    return refuse(ReturnCode::Failed);
  }
  if (hashing_.contains(connection)) {
    engine::LogWarning("server: connection {}: {} refused: one is still being checked", connection,
                       NameOf(code));
    return refuse(ReturnCode::Failed);
  }
  const auto now = SignInThrottle::Clock::now();
  auto password = std::make_shared<std::string>(Text(parameters, ParameterCode::Password));
  // `work` writes its result through one of these pointers and `done` reads it; being shared, the
  // values outlive this call.
  auto hash = std::make_shared<std::optional<std::string>>();
  auto matched = std::make_shared<bool>(false);
  std::function<void()> work;
  std::function<void()> done;
  if (code == OperationCode::Register) {
    // Turns down a hopeless registration before a hash is spent on it, and counts it as a failed
    // attempt.
    if (!accounts_.CanRegister(username, *password)) {
      throttle_.Failed(who, now);
      return refuse(ReturnCode::Failed);
    }
    work = [password, hash, cost = settings_.passwordCost] {
      *hash = HashPassword(*password, cost);
      // sodium_memzero is not optimised away as a plain fill of memory about to be freed could be.
      // The password is not needed once the hash exists.
      sodium_memzero(password->data(), password->size());
    };
    done = [this, connection, who = SignInThrottle::Who{connection, address, {}}, username, hash,
            opCode, answer = std::move(answer)]() mutable {
      if (!hashing_.contains(connection)) return;  // the connection ended meanwhile
      Reply reply;
      // CreateAccount has the last word, because the accounts may have changed since CanRegister
      // was asked. An empty hash means that hashing failed.
      reply.code = *hash ? accounts_.CreateAccount(username, **hash) : ReturnCode::Failed;
      who.name = username;
      if (reply.code != ReturnCode::Success) throttle_.Failed(who, SignInThrottle::Clock::now());
      LogOutcome(opCode, connection, reply);
      if (answer) answer(std::move(reply));
      // Comes last, after the answer, so the replies to waiting requests follow the one to the
      // sign-in.
      Resume(connection);
    };
  } else {
    const float version = parameters.GetFloat(Key(ParameterCode::Version)).value_or(0.0f);
    auto begun = accounts_.BeginLogin(username, version);
    // BeginLogin gives either a code that ends the login right away or the check to run against
    // the password.
    if (auto* returned = std::get_if<ReturnCode>(&begun)) return refuse(*returned);
    auto check = std::make_shared<Accounts::LoginCheck>(std::get<Accounts::LoginCheck>(begun));
    work = [password, check, matched] {
      *matched = VerifyPassword(check->hash, *password);
      sodium_memzero(password->data(), password->size());
    };
    done = [this, connection, address, username, check, matched, opCode,
            answer = std::move(answer)]() mutable {
      // Without this test a login that finishes after Disconnected would bind a session to a
      // connection that has already been cleaned up.
      if (!hashing_.contains(connection)) return;
      const SignInThrottle::Who who{connection, address, username};
      LoginOutcome outcome;
      // The check can come without a user id: the password is still verified against its hash, but
      // the login fails here even if it matches.
      if (*matched && check->userId) outcome = accounts_.FinishLogin(*check->userId);
      if (outcome.code == ReturnCode::Success) {
        throttle_.Succeeded(who);
      } else {
        throttle_.Failed(who, SignInThrottle::Clock::now());
      }
      // Binds the session, so it must come before LogOutcome, which prints the user, and before
      // Resume, whose requests may need one.
      Reply reply = LoginReply(connection, outcome);
      LogOutcome(opCode, connection, reply);
      if (answer) answer(std::move(reply));
      Resume(connection);
    };
  }
  if (!workers_->Submit(throttle_.NotBefore(who, now), std::move(work), std::move(done))) {
    engine::LogWarning("server: connection {}: {} refused: too many password checks are queued",
                       connection, NameOf(code));
    return refuse(ReturnCode::Failed);
  }
  // The subscript creates the empty queue that makes later requests wait. It is made only after
  // Submit has taken the job, because the callback is what clears it; for a job not taken the
  // connection would wait forever. The callback must not run inside Submit, or it would find no
  // entry and give up.
  hashing_[connection];
  return true;
}

void GameServer::Resume(ConnectionId connection) {
  auto at = hashing_.find(connection);
  if (at == hashing_.end()) return;
  // The queue is taken out and the entry erased before the replay: as long as the entry exists,
  // HandleLater would put each replayed request straight back into it.
  std::deque<Waiting> waiting = std::move(at->second);
  hashing_.erase(at);
  while (!waiting.empty()) {
    Waiting next = std::move(waiting.front());
    waiting.pop_front();
    HandleLater(connection, next.address, next.operationCode, next.parameters,
                std::move(next.answer));
    // Another hash started: the rest wait behind it, in order.
    if (auto again = hashing_.find(connection); again != hashing_.end()) {
      for (Waiting& rest : waiting) again->second.push_back(std::move(rest));
      return;
    }
  }
}

Reply GameServer::Login(OperationContext& context) {
  const float version = context.parameters.GetFloat(Key(ParameterCode::Version)).value_or(0.0f);
  const LoginOutcome outcome =
      accounts_.Login(Text(context.parameters, ParameterCode::Username),
                      Text(context.parameters, ParameterCode::Password), version);
  return LoginReply(context.connection, outcome);
}

Reply GameServer::LoginReply(ConnectionId connection, const LoginOutcome& outcome) {
  Reply reply;
  reply.code = outcome.code;
  if (outcome.code != ReturnCode::Success) return reply;
  // Reached only on success. A second login on the same connection replaces the user it was bound
  // to.
  sessions_[connection] = outcome.userId;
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
  // Hashes within the call; HandleLater comes this way when there are no workers.
  reply.code = accounts_.Register(Text(context.parameters, ParameterCode::Username),
                                  Text(context.parameters, ParameterCode::Password));
  return reply;
}

Reply GameServer::Reconnect(OperationContext& context) {
  // The guard has checked that this connection is bound to the user it names: a bare user id
  // on a fresh connection signs nobody in.
  Reply reply;
  // The session may outlast the account, so the account is looked up again rather than taken for
  // granted.
  reply.code = accounts_.UserExists(*context.userId) ? ReturnCode::Success : ReturnCode::Failed;
  return reply;
}

}  // namespace kestrom::server
