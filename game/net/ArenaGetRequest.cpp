/*
 * Collects the arena bonus and shows it. The request sends the user id and picks the gem face from
 * the arena status known at that moment. The reply brings the amounts won, the new user and the
 * new arena; after all four are read, the stored records are replaced first, and then the reward
 * panel, the arena button and the gold and gem labels are updated from them.
 */
#include "game/net/ArenaGetRequest.h"

#include <fmt/format.h>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/records/Arena.h"
#include "game/records/User.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIArenaManager.h"
#include "game/shell/UIGetRewardManager.h"

namespace kestrom {

void ArenaGetRequest::Describe(engine::ComponentDescriptor<ArenaGetRequest>& d) {
  DescribeShellRequest(d);
  d.Field("arenaManager", &ArenaGetRequest::arenaManager)
      .Field("uiGetManager", &ArenaGetRequest::uiGetManager)
      .Field("Gem300", &ArenaGetRequest::Gem300)
      .Field("gem", &ArenaGetRequest::gem);
}

KESTROM_REGISTER_COMPONENT(ArenaGetRequest);

namespace {

// Prefers the wired reference and searches the world only when that gives no component; null when
// neither finds one.
UIArenaManager* Screen(engine::World& world, const engine::ObjectHandle& reference) {
  if (auto* found = ComponentOn<UIArenaManager>(reference)) return found;
  return world.FindComponent<UIArenaManager>();
}

}  // namespace

void ArenaGetRequest::DefaultRequest() {
  if (!SignedIn()) return;
  StartLoading();
  Send(WithUserId());
  // The gem face shows for an arena whose time ran out unbeaten.
  const UIArenaManager* screen = Screen(world(), arenaManager);
  // Decided here because the reply overwrites `userArenaData`, and with it the status being
  // tested. Without a screen the face is hidden.
  Show(Gem300, screen && screen->userArenaData.Status == 3);
}

void ArenaGetRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  const auto code = CodeOf(response);
  if (code == ReturnCode::Failed) {
    engine::LogInfo("获取失败");
    return;
  }
  if (code != ReturnCode::Success) return;
  ReplyReader reader(response.parameters);
  auto gold = reader.Amount(ParameterCode::GetGold);
  auto gems = reader.Amount(ParameterCode::GetGem);
  auto user = reader.Json<User>(ParameterCode::User);
  auto arena = reader.Json<Arena>(ParameterCode::Arena);
  // All four values are dereferenced below, so one unreadable part drops the whole reply before
  // any label or record changes.
  if (Unreadable(reader)) return;
  SetLabelText(gem, fmt::format("{}", *gems));
  PlayerManager* players = Players();
  UIArenaManager* screen = Screen(world(), arenaManager);
  if (players) players->user = *user;
  if (screen) screen->userArenaData = *arena;
  if (players) players->SetGoldAndGem();
  if (screen) screen->OpenGetUI();
  // The reward panel is looked up through its reference alone, with no search of the world; if
  // that finds nothing, the gold amount is not shown but the rest still updates.
  if (auto* reward = ComponentOn<UIGetRewardManager>(uiGetManager)) reward->InitGold(*gold);
  if (screen) {
    screen->SetArenaButton();
    // These labels show the player's new totals, whereas `gem` and InitGold above show the amounts
    // just won.
    SetLabelText(screen->userGold, fmt::format("{}", user->Gold));
    SetLabelText(screen->userGem, fmt::format("{}", user->Gem));
    screen->SetRefreshTime();
  }
}

}  // namespace kestrom
