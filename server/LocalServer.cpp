/*
 * Turns the requests of connected clients into sealed replies, and can spoil a reply on its way
 * out as the fault plan says. Service drives it all: the host reports link events to the On
 * methods, OnRequest passes each request to game_, and the reply comes back through a callback to
 * Answer, which either deals with a fault itself or ends in SendSealed. Password hashes run on
 * worker threads, but their results are collected inside Service, so the lists and maps here need
 * no lock.
 */
#include "server/LocalServer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/link/WireCodec.h"
#include "game/records/ProtocolTable.h"

namespace kestrom::server {

using engine::link::OperationResponse;

namespace {

// The encoded form of a response, damaged in one of the ways the client's decoder refuses.
std::vector<std::uint8_t> Garbled(const OperationResponse& response, FaultKind kind) {
  std::vector<std::uint8_t> plain = engine::link::EncodeResponse(response);
  constexpr std::size_t kCountAt = 4;  // kind, operation code, return code (2 bytes)
  switch (kind) {
    case FaultKind::BadLength:
      // The low byte of the count comes first, so a response with 2 parameters now claims 3 while
      // the bytes of only 2 follow.
      if (plain.size() > kCountAt) ++plain[kCountAt];
      break;
    case FaultKind::CorruptBytes:
      // Offset 7 lies past the two count bytes, inside the first entry; a response too short to
      // have one is left as it was.
      if (plain.size() > kCountAt + 3) plain[kCountAt + 3] = 0xEE;
      break;
    case FaultKind::BadOrder: {
      // Each entry encoded on its own, then laid out from the highest key down.
      plain.resize(kCountAt);
      engine::link::ParameterDictionary none;
      // The empty dictionary makes room for the two count bytes, which are then overwritten low
      // byte first: 3 parameters give 03 00.
      engine::link::AppendDictionary(plain, none);
      plain[kCountAt] = static_cast<std::uint8_t>(response.parameters.size() & 0xFF);
      plain[kCountAt + 1] = static_cast<std::uint8_t>(response.parameters.size() >> 8);
      std::vector<std::vector<std::uint8_t>> entries;
      for (const auto& [key, value] : response.parameters) {
        engine::link::ParameterDictionary one;
        one.Add(key, value);
        const auto bytes = engine::link::EncodeDictionary(one);
        // Each single encoding opens with a two-byte count of its own, skipped here because the
        // full count is already written.
        entries.emplace_back(bytes.begin() + 2, bytes.end());
      }
      // The order only changes with two or more entries: keys 1, 2, 3 go out as 3, 2, 1.
      for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        plain.insert(plain.end(), it->begin(), it->end());
      }
      break;
    }
    default:
      break;
  }
  return plain;
}

}  // namespace

LocalServer::LocalServer(engine::link::KeyPair keys, AccountStore& store, const GameData& data,
                         ServerSettings settings, ServerClock clock,
                         engine::link::LinkSettings link, engine::link::HostLimits limits)
    : host_(std::move(keys), link, limits),
      workers_(settings.passwordThreads, settings.passwordQueue),
      game_(store, data, settings, clock),
      clock_(std::move(clock)) {
  game_.UsePasswordWorkers(&workers_);
}

LocalServer::~LocalServer() = default;

bool LocalServer::Listen(std::uint16_t port) {
  return host_.Listen(port, "127.0.0.1");
}

void LocalServer::Record(bool on) {
  // This flag governs arrivals_ and the observer governs packets_; switching off keeps what was
  // collected until ClearRecords.
  recording_ = on;
  if (on) {
    host_.SetPacketObserver([this](ConnectionId connection, engine::link::PacketDirection way,
                                   std::span<const std::uint8_t> bytes) {
      packets_.push_back(RawPacket{connection, way, {bytes.begin(), bytes.end()}});
    });
  } else {
    host_.SetPacketObserver({});
  }
}

void LocalServer::ClearRecords() {
  arrivals_.clear();
  packets_.clear();
}

void LocalServer::Service(std::chrono::milliseconds wait) {
  // Neither the workers nor held_ wake the host's wait, so it is kept short while either has
  // something outstanding: 16 ms becomes 1 ms, and 0 stays 0.
  if (workers_.pending() > 0 || !held_.empty()) wait = std::min(wait, std::chrono::milliseconds(1));
  host_.Service(*this, wait);
  workers_.RunFinished();
  // Read after the two steps above, so a reply they held back with a delay of 0 seconds is already
  // due and leaves in this same call.
  const double now = clock_.seconds();
  // Due replies go in the order they were held.
  std::vector<Held> due;
  for (auto it = held_.begin(); it != held_.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = held_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Held& reply : due) SendSealed(reply.connection, reply.response);
}

void LocalServer::OnConnected(ConnectionId connection) {
  engine::LogInfo("server: connection {} opened", connection);
}

void LocalServer::OnDisconnected(ConnectionId connection) {
  engine::LogInfo("server: connection {} closed", connection);
  game_.Disconnected(connection);
  lastSealed_.erase(connection);
  swapped_.erase(connection);
  std::erase_if(held_, [connection](const Held& h) { return h.connection == connection; });
}

void LocalServer::OnRequest(ConnectionId connection,
                            const engine::link::OperationRequest& request) {
  if (recording_) arrivals_.push_back({connection, request.operationCode, request.parameters});
  const std::uint8_t operationCode = request.operationCode;
  // The callback may run after this method has returned, so it captures copies of the connection
  // and the code, not the request itself.
  game_.HandleLater(connection, host_.AddressOf(connection), operationCode, request.parameters,
                    [this, connection, operationCode](Reply reply) {
                      // A sign-in that finished after its link ended binds nothing.
                      if (!host_.IsEstablished(connection)) return game_.Disconnected(connection);
                      // Comes before any fault is applied, so the host learns of the sign-in even
                      // when the reply is then dropped or spoiled.
                      if (game_.SessionUser(connection)) host_.MarkSignedIn(connection);
                      OperationResponse response;
                      response.operationCode = operationCode;
                      response.returnCode = static_cast<std::int16_t>(reply.code);
                      response.parameters = std::move(reply.parameters);
                      const auto code = OperationCodeFromWire(operationCode);
                      Answer(connection, std::move(response),
                             code ? faults_.Next(*code) : std::nullopt);
                    });
}

void LocalServer::SendSealed(ConnectionId connection, const OperationResponse& response) {
  auto sealed = host_.SealResponse(connection, response);
  if (!sealed) return;
  // Replies damaged or swapped by Answer bypass this line, so a replay repeats the last one that
  // went out through here.
  lastSealed_[connection] = *sealed;
  host_.SendRaw(connection, *sealed);
  // A reply held back for a swap goes right after the one that overtook it.
  const auto held = swapped_.find(connection);
  if (held != swapped_.end()) {
    host_.SendRaw(connection, held->second);
    swapped_.erase(held);
  }
}

void LocalServer::Answer(ConnectionId connection, OperationResponse response,
                         std::optional<Fault> fault) {
  if (!fault) return SendSealed(connection, response);
  const auto key = static_cast<std::uint8_t>(fault->parameter);
  // A case that breaks has only altered the response, which is sealed and sent below the switch; a
  // case that returns has settled the reply completely.
  switch (fault->kind) {
    case FaultKind::Drop:
      return;
    case FaultKind::Delay:
      // Kept unsealed until it is due, so replies sent in the meantime are sealed ahead of it.
      held_.push_back(
          Held{connection, clock_.seconds() + fault->delaySeconds, std::move(response)});
      return;
    case FaultKind::RemoveParameter:
      response.parameters.Remove(key);
      break;
    case FaultKind::MistypeParameter:
      response.parameters.Set(key, std::int32_t{7});
      break;
    case FaultKind::BreakJson:
      // Still a valid string parameter; the text stops after a key, so it is the JSON parse that
      // fails.
      response.parameters.Set(key, std::string("{\"ID\": 1, \"Username\": "));
      break;
    case FaultKind::OtherReturnCode:
      response.returnCode = fault->returnCode;
      break;
    case FaultKind::OtherOperationCode:
      response.operationCode = fault->operationCode;
      break;
    case FaultKind::BadLength:
    case FaultKind::BadOrder:
    case FaultKind::CorruptBytes: {
      // Damaged first and sealed afterwards, the reverse of CorruptSealed, so the fault lies in
      // the plain bytes.
      auto sealed = host_.SealPlain(connection, Garbled(response, fault->kind));
      if (sealed) host_.SendRaw(connection, *sealed);
      return;
    }
    case FaultKind::CorruptSealed: {
      auto sealed = host_.SealResponse(connection, response);
      if (!sealed || sealed->empty()) return;
      // XOR with a non-zero value always changes the byte: 0x00 becomes 0x5A.
      sealed->back() ^= 0x5A;
      host_.SendRaw(connection, *sealed);
      return;
    }
    case FaultKind::ReplaySealed: {
      const auto last = lastSealed_.find(connection);
      // The new response is given up; the earlier packet goes out again byte for byte, or nothing
      // does if there was none.
      if (last != lastSealed_.end()) host_.SendRaw(connection, last->second);
      return;
    }
    case FaultKind::SwapSealed: {
      auto sealed = host_.SealResponse(connection, response);
      // Sealed now, sent by the next SendSealed: replies A and B are sealed in that order but
      // leave as B, A. A second swap before then replaces A.
      if (sealed) swapped_[connection] = std::move(*sealed);
      return;
    }
    case FaultKind::DropConnection:
      host_.Disconnect(connection);
      return;
  }
  SendSealed(connection, response);
}

}  // namespace kestrom::server
