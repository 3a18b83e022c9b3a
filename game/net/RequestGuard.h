#pragma once

#include "engine/core/Handle.h"

namespace engine {
class World;
}

namespace kestrom {

class PlayerManager;

// Whether the shell's signed-in flag is set; most operations go only while it is.
bool IsSignedIn(engine::World& world, const engine::ObjectHandle& uiManager);

// The PlayerManager a request reads, from its scene reference or else the scene's one.
PlayerManager* RequestPlayers(engine::World& world, const engine::ObjectHandle& playerManager);

}  // namespace kestrom
