/*
 * Asks the server for the arena screen's data and opens the screen from the reply. Too few
 * refreshes lead to a menu panel instead of a request. On the way back the reply is read in full
 * before anything is stored, so the arena manager gets either the whole set of records or none of
 * it; then its UI is built and the shell switches screens.
 */
#include "game/net/ArenaEnterRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "game/common/ComponentOn.h"
#include "game/records/Arena.h"
#include "game/records/FriendList.h"
#include "game/shell/MM_manager.h"
#include "game/shell/UIArenaManager.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void ArenaEnterRequest::Describe(engine::ComponentDescriptor<ArenaEnterRequest>& d) {
  DescribeShellRequest(d);
  d.Field("mmManager", &ArenaEnterRequest::mmManager)
      .Field("arenaManager", &ArenaEnterRequest::arenaManager);
}

KESTROM_REGISTER_COMPONENT(ArenaEnterRequest);

void ArenaEnterRequest::DefaultRequest() {
  // An unknown count is taken as 0. With 4 refreshes the panel opens and nothing is sent; with 5
  // the request can go out.
  if (RefreshTimes().value_or(0) < kRefreshTimes) {
    MM_manager* menu = ComponentOn<MM_manager>(mmManager);
    if (!menu) menu = world().FindComponent<MM_manager>();
    if (menu) menu->OpenNoArenaPanel();
    return;
  }
  if (!SignedIn()) return;
  StartLoading();
  Send(ParameterDictionary{});
}

void ArenaEnterRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  const auto code = CodeOf(response);
  // ArenaNoEnemy is a usable reply too: it still brings the own arena, the offers, the friends and
  // the ranking. Any other code just ends the loading state.
  if (code != ReturnCode::Success && code != ReturnCode::ArenaNoEnemy) return;
  ReplyReader reader(response.parameters);
  auto own = reader.Json<Arena>(ParameterCode::Arena);
  std::optional<Arena> enemy;
  // Asked for on Success alone, so a reply without an enemy is not searched for one.
  if (code == ReturnCode::Success) enemy = reader.Json<Arena>(ParameterCode::ArenaEnemy);
  auto offered = reader.Json<std::vector<Arena>>(ParameterCode::ArenaList);
  auto friends = reader.Json<std::vector<FriendList>>(ParameterCode::FriendList);
  auto ranking = reader.Json<std::vector<Arena>>(ParameterCode::ArenaRankList);
  if (Unreadable(reader)) return;
  UIArenaManager* screen = ComponentOn<UIArenaManager>(arenaManager);
  if (!screen) screen = world().FindComponent<UIArenaManager>();
  if (screen) {
    screen->userArenaData = *own;
    // With no enemy arena on offer the last random enemy stays.
    if (enemy) screen->randomEnemyArena = *enemy;
    screen->enemyArenaList = std::move(*offered);
    screen->friendList = std::move(*friends);
    screen->listRank = std::move(*ranking);
    // Runs after the assignments above so that it can work from this reply's records.
    screen->InitUI();
  }
  if (UIManager* shell = Shell(uiManager)) shell->EnterUIArena();
}

}  // namespace kestrom
