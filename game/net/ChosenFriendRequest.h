#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// A request about the friend the friend screen chose, answered on success with the friend list
// as it now stands: accepting and removing a friend differ only in their operation.
class ChosenFriendRequest : public ShellRequest {
 public:
  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  int friendID = 0;
  engine::ObjectHandle friendManager;

 protected:
  template <typename T>
  static void DescribeChosenFriendRequest(engine::ComponentDescriptor<T>& d) {
    DescribeShellRequest(d);
    d.Field("friendID", static_cast<int T::*>(&T::friendID))
        .Field("friendManager", static_cast<engine::ObjectHandle T::*>(&T::friendManager));
  }
};

}  // namespace kestrom
