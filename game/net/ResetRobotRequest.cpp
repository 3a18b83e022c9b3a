/*
 * Sends an operation with no parameters under the loading overlay, which its reply takes down
 * again.
 */
#include "game/net/ResetRobotRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace kestrom {

void ResetRobotRequest::Describe(engine::ComponentDescriptor<ResetRobotRequest>& d) {
  DescribeShellRequest(d);
}

KESTROM_REGISTER_COMPONENT(ResetRobotRequest);

// A developer tool: no signed-in guard.
void ResetRobotRequest::DefaultRequest() {
  StartLoading();
  ParameterDictionary parameters;
  Send(parameters);
  engine::LogInfo("已重置robotDBReview数据");
}

void ResetRobotRequest::OnOperationResponse(const engine::link::OperationResponse&) {
  // The reply's return code and parameters are not looked at, so a refusal ends the overlay too.
  EndLoading();
}

}  // namespace kestrom
