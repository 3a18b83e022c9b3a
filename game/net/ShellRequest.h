#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "game/net/ReplyReader.h"
#include "game/net/Request.h"

namespace kestrom {

class PlayerManager;

// A request object of the menus' screens: the signed-in guard, the overlay, the logged-in
// user's id and the reply's decoding, shared by the shop, arena, challenge, friend, advert and
// developer requests. The scene references `uiManager` and `playerManager` fall back to the
// scene's own shell and battle manager.
class ShellRequest : public Request {
 public:
  engine::ObjectHandle uiManager;
  engine::ObjectHandle playerManager;

 protected:
  template <typename T>
  static void DescribeShellRequest(engine::ComponentDescriptor<T>& d) {
    DescribeRequest(d);
    d.Field("uiManager", static_cast<engine::ObjectHandle T::*>(&T::uiManager))
        .Field("playerManager", static_cast<engine::ObjectHandle T::*>(&T::playerManager));
  }

  // The signed-in flag of the shell; false sends nothing and shows no overlay.
  bool SignedIn() const;
  // The overlay on, with the response watchdog.
  void StartLoading() const;
  void EndLoading() const;
  PlayerManager* Players() const;
  // The logged-in user's id, 0 before any login.
  int UserId() const;
  // The logged-in user's gold or gems, none before any login.
  std::optional<int> Gold() const;
  std::optional<int> RefreshTimes() const;

  // A parameter dictionary holding only the user's id.
  ParameterDictionary WithUserId() const;

  // The reply could not be read whole: logged, and the handler applies nothing.
  bool Unreadable(const ReplyReader& reader) const;
};

}  // namespace kestrom
