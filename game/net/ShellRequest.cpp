/*
 * Gives menu requests their shared steps, by passing the two scene references to the lookup
 * helpers. Nothing found is cached: shell and player records are looked up at each call, so a
 * missing one makes the overlay calls do nothing and the getters return their empty value.
 */
#include "game/net/ShellRequest.h"

#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/net/RequestGuard.h"
#include "game/shell/UIManager.h"

namespace kestrom {

bool ShellRequest::SignedIn() const {
  return IsSignedIn(world(), uiManager);
}

void ShellRequest::StartLoading() const {
  if (UIManager* shell = Shell(uiManager)) shell->LoadingStart();
}

void ShellRequest::EndLoading() const {
  if (UIManager* shell = Shell(uiManager)) shell->LoadingEnd();
}

PlayerManager* ShellRequest::Players() const {
  return RequestPlayers(world(), playerManager);
}

int ShellRequest::UserId() const {
  const PlayerManager* players = Players();
  // A missing manager and a missing user both give 0, and WithUserId sends that 0 as it stands.
  return players && players->user ? players->user->ID : 0;
}

std::optional<int> ShellRequest::Gold() const {
  const PlayerManager* players = Players();
  // None keeps "no user" apart from a real balance of 0.
  if (!players || !players->user) return std::nullopt;
  return players->user->Gold;
}

std::optional<int> ShellRequest::RefreshTimes() const {
  const PlayerManager* players = Players();
  if (!players || !players->user) return std::nullopt;
  return players->user->RefreshTimes;
}

ParameterDictionary ShellRequest::WithUserId() const {
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::UserID, UserId(), false);
  return parameters;
}

bool ShellRequest::Unreadable(const ReplyReader& reader) const {
  // True means stop: a handler asks this once after its reads and returns before storing. error()
  // may be called only past this test, since it dereferences an optional.
  if (reader.ok()) return false;
  ReportUnreadable(reader.error());
  return true;
}

}  // namespace kestrom
