/*
 * Ties a request object to the protocol table and to the connection object's dispatch map: Start
 * enters it there, OnDestroy takes it out, and Send goes straight to the world's peer. The
 * operation is worked out again from OpCode at each use. OpCode must therefore keep its value
 * between Start and OnDestroy, or removal would look under another code and leave a pointer to a
 * destroyed object in the map.
 */
#include "game/net/Request.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/common/ComponentOn.h"
#include "game/net/ServerEngine.h"
#include "game/records/ProtocolTable.h"
#include "game/shell/UIManager.h"

namespace kestrom {

std::optional<OperationCode> Request::Operation() const {
  const auto code = OperationCodeFromWire(OpCode);
  const OperationSpec* spec = code ? FindOperation(*code) : nullptr;
  // A number the table knows still yields none when the table assigns that operation to another
  // component class.
  if (!spec || spec->requestComponent != typeName()) return std::nullopt;
  return code;
}

void Request::Start() {
  if (!Operation()) {
    engine::LogError("{}: OpCode {} is not an operation this request serves; not registered",
                     typeName(), OpCode);
    return;
  }
  if (ServerEngine* engine = ServerEngine::Instance(world())) {
    // Stays false when another object holds the code, and OnDestroy then has nothing to remove.
    registered_ = engine->AddRequest(*this);
  }
}

void Request::OnDestroy() {
  if (!registered_) return;
  if (ServerEngine* engine = ServerEngine::Instance(world())) engine->RemoveRequest(*this);
  registered_ = false;
}

bool Request::Send(const ParameterDictionary& parameters) {
  const auto code = Operation();
  engine::link::Peer* peer = ServerEngine::Peer(world());
  if (!code || !peer) {
    engine::LogWarning("{}: no server link to send on", typeName());
    return false;
  }
  return peer->Send(static_cast<std::uint8_t>(*code), parameters);
}

std::optional<ReturnCode> Request::CodeOf(const engine::link::OperationResponse& response) {
  return ReturnCodeFromWire(response.returnCode);
}

UIManager* Request::Shell(const engine::ObjectHandle& reference) const {
  if (auto* found = ComponentOn<UIManager>(reference)) return found;
  return world().FindComponent<UIManager>();
}

void Request::ReportUnreadable(const ReadError& error) const {
  const auto code = Operation();
  engine::LogError("数据传输失败: {} reply: {}", code ? NameOf(*code) : typeName(), error.message);
}

}  // namespace kestrom
