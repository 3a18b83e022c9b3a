/*
 * Sends an empty request and ends the loading state on whatever answer arrives, reading neither
 * its code nor its parameters.
 */
#include "game/net/CopyRobotToDBRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace kestrom {

void CopyRobotToDBRequest::Describe(engine::ComponentDescriptor<CopyRobotToDBRequest>& d) {
  DescribeShellRequest(d);
}

KESTROM_REGISTER_COMPONENT(CopyRobotToDBRequest);

// A developer tool: no signed-in guard.
void CopyRobotToDBRequest::DefaultRequest() {
  StartLoading();
  ParameterDictionary parameters;
  Send(parameters);
  // Logged right after the send, so it says nothing about the server's result.
  engine::LogInfo("复制机器人数据");
}

void CopyRobotToDBRequest::OnOperationResponse(const engine::link::OperationResponse&) {
  EndLoading();
}

}  // namespace kestrom
