#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/link/Messages.h"
#include "game/net/ParameterTool.h"
#include "game/records/ProtocolCodes.h"

namespace kestrom {

class UIManager;

// The base of every request object: the operation it sends and answers (`OpCode`, set on its
// scene object and checked against the protocol table), its registration with the connection
// object, and the send. A request keeps no queue and no mark of a reply outstanding.
class Request : public engine::Component {
 public:
  // Applies a reply of this object's operation.
  virtual void OnOperationResponse(const engine::link::OperationResponse& response) = 0;
  // Checks the guards, shows the overlay, packs the parameters and sends.
  virtual void DefaultRequest() = 0;

  void Start() override;
  void OnDestroy() override;

  // The checked operation code: none when the scene's number names no operation, or one that
  // this class does not serve (logged once, at start).
  std::optional<OperationCode> Operation() const;

  int OpCode = -1;  // the scene sets it

 protected:
  template <typename T>
  static void DescribeRequest(engine::ComponentDescriptor<T>& d) {
    d.Field("OpCode", static_cast<int T::*>(&T::OpCode))
        .Operation("DefaultRequest", &T::DefaultRequest);
  }

  // Sends `parameters` under the operation code on the world's peer. The result is not
  // examined (a reply that never comes is the watchdog's); false only for the tests' sake.
  bool Send(const ParameterDictionary& parameters);

  // The reply's return code, if it is one of the table's.
  static std::optional<ReturnCode> CodeOf(const engine::link::OperationResponse& response);

  // The shell's controller from a scene reference, or else the world's one.
  UIManager* Shell(const engine::ObjectHandle& reference) const;

  // A reply that could not be decoded: one log line naming the operation and the parameter
  // (never the value), as every failed transfer is reported.
  void ReportUnreadable(const ReadError& error) const;

 private:
  bool registered_ = false;
};

}  // namespace kestrom
