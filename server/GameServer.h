#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "engine/link/Host.h"
#include "engine/link/ParameterDictionary.h"
#include "game/records/ProtocolCodes.h"
#include "game/records/ProtocolTable.h"
#include "server/AccountStore.h"
#include "server/Accounts.h"
#include "server/GameData.h"
#include "server/InventoryStore.h"
#include "server/PasswordWorkers.h"
#include "server/ServerClock.h"
#include "server/ServerSettings.h"
#include "server/SignInThrottle.h"

namespace kestrom::server {

using engine::link::ConnectionId;
using engine::link::ParameterDictionary;

struct Reply {
  ReturnCode code = ReturnCode::Failed;
  ParameterDictionary parameters;
};

// What an operation handler is given: the checked request, the connection and its user.
struct OperationContext {
  ConnectionId connection = 0;
  const OperationSpec& operation;
  const ParameterDictionary& parameters;
  // The user bound to the connection; none before a login on it.
  std::optional<int> userId;
};

// The game's operations, without the network: a request in, a reply out. Requests are checked
// against the protocol table; every operation but login and registration needs a connection
// bound to a user by a login, and a `UserID` it carries must be that user. Operations this
// server does not answer yet get `Failed`.
class GameServer {
 public:
  using Handler = std::function<Reply(OperationContext&)>;

  GameServer(AccountStore& store, const GameData& data, ServerSettings settings, ServerClock clock);

  Reply Handle(ConnectionId connection, std::uint8_t operationCode,
               const ParameterDictionary& parameters);
  void Disconnected(ConnectionId connection);

  // Answers a request through `answer`: at once, or for a login or registration while password
  // workers are set, once its hash is done on a worker (`answer` then runs inside the workers'
  // RunFinished). Failed attempts slow the next ones of the connection, the address and the name.
  using Answer = std::function<void(Reply)>;
  void HandleLater(ConnectionId connection, std::uint32_t address, std::uint8_t operationCode,
                   const ParameterDictionary& parameters, Answer answer);
  void UsePasswordWorkers(PasswordWorkers* workers) { workers_ = workers; }

  // Adds or replaces the handler of an operation. `bound`: it runs only on a connection bound
  // to a user (the guard runs before the handler).
  void SetHandler(OperationCode code, Handler handler, bool bound = true);

  std::optional<int> SessionUser(ConnectionId connection) const;
  AccountStore& store() { return store_; }
  Accounts& accounts() { return accounts_; }
  InventoryStore& inventory() { return inventory_; }
  const GameData& data() const { return data_; }
  const ServerClock& clock() const { return clock_; }

  // What an arena entry is now, as the arena operations stamp it when they issue a fight: an
  // arena win is paid only while the entry is still the one fought. None: the entry is gone.
  std::function<std::optional<std::string>(int arenaId)> arenaEntryStamp;
  // What a paid win does to the arena and challenge standings, inside the win's transaction:
  // the arena is marked beaten by the winner, the challenge ladder counts the win. False when
  // the standing had no open fight of that user to settle.
  std::function<bool(int userId, int arenaId)> arenaWon;
  std::function<bool(int userId)> challengeWon;

 private:
  struct Entry {
    Handler handler;
    bool bound = true;
  };

  Reply Login(OperationContext& context);
  Reply LoginReply(ConnectionId connection, const LoginOutcome& outcome);
  void LogOutcome(std::uint8_t operationCode, ConnectionId connection, const Reply& reply) const;
  // False when the request was answered here; true when a hash job took it.
  bool HashLater(ConnectionId connection, std::uint32_t address, OperationCode code,
                 const ParameterDictionary& parameters, Answer& answer);
  Reply Register(OperationContext& context);
  Reply Reconnect(OperationContext& context);
  static std::optional<std::string> UserIdMismatch(const OperationContext& context);

  AccountStore& store_;
  const GameData& data_;
  ServerSettings settings_;
  ServerClock clock_;
  Accounts accounts_;
  InventoryStore inventory_;
  std::map<OperationCode, Entry> handlers_;
  std::map<ConnectionId, int> sessions_;
  PasswordWorkers* workers_ = nullptr;
  SignInThrottle throttle_;
  // Connections with a hash under way (one at a time each), with the requests that came after
  // it: they are handled in order once it is answered, so replies keep their order.
  struct Waiting {
    std::uint32_t address = 0;
    std::uint8_t operationCode = 0;
    ParameterDictionary parameters;
    Answer answer;
  };
  std::map<ConnectionId, std::deque<Waiting>> hashing_;
  // Then the requests that waited behind a finished hash.
  void Resume(ConnectionId connection);
};

// The reply text of a parameter that the handler puts in, in the kind the table gives it.
void PutJson(ParameterDictionary& parameters, ParameterCode code, std::string json);

}  // namespace kestrom::server
