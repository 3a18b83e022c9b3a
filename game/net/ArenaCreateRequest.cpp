/*
 * Gates the purchase of an arena on the gold held locally, then lets the server decide. A request
 * carries no parameters and goes out once the gold check and the sign-in check have both passed. A
 * readable success reply replaces the stored user, redraws gold and gems, and then updates the
 * menu's arena button and closes the arena panel.
 */
#include "game/net/ArenaCreateRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/records/User.h"
#include "game/shell/MM_manager.h"

namespace kestrom {

void ArenaCreateRequest::Describe(engine::ComponentDescriptor<ArenaCreateRequest>& d) {
  DescribeShellRequest(d);
  d.Field("mmManager", &ArenaCreateRequest::mmManager);
}

KESTROM_REGISTER_COMPONENT(ArenaCreateRequest);

namespace {

MM_manager* Menu(engine::World& world, const engine::ObjectHandle& reference) {
  if (auto* found = ComponentOn<MM_manager>(reference)) return found;
  return world.FindComponent<MM_manager>();
}

}  // namespace

void ArenaCreateRequest::DefaultRequest() {
  // Unknown gold counts as 0 and is refused. 999 opens the error, while exactly 1000 goes on to
  // the sign-in check.
  if (Gold().value_or(0) < kGold) {
    if (MM_manager* menu = Menu(world(), mmManager)) menu->OpenArenaError();
    return;
  }
  if (!SignedIn()) return;
  StartLoading();
  Send(ParameterDictionary{});
}

void ArenaCreateRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  if (CodeOf(response) != ReturnCode::Success) return;
  ReplyReader reader(response.parameters);
  auto user = reader.Json<User>(ParameterCode::User);
  // Must come before `*user` is used; an unreadable reply leaves the player and the menu as they
  // were.
  if (Unreadable(reader)) return;
  if (PlayerManager* players = Players()) {
    players->user = *user;
    players->SetGoldAndGem();
  }
  if (MM_manager* menu = Menu(world(), mmManager)) {
    menu->SetArenaButton();
    menu->CloseArenaPanel();
  }
}

}  // namespace kestrom
