#pragma once

namespace kestrom::server {

class GameServer;

// The bag, the bag update, the making screen, the making and the card deletion.
void AddInventoryOperations(GameServer& game);

}  // namespace kestrom::server
