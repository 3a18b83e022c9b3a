#pragma once

namespace kestrom::server {

class GameServer;

// The story win and skip, the arena win and the challenge win.
void AddBattleOperations(GameServer& game);

}  // namespace kestrom::server
