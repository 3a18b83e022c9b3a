#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace kestrom {

// A popup tile's face: the card's name, and a card placed somewhere greyed out with its mark
// shown and its collider off, so it cannot be placed twice.
void ShowCardTile(engine::Component& tile, const engine::ObjectHandle& label,
                  const engine::ObjectHandle& mark, const engine::ObjectHandle& button,
                  std::string_view nameKey, bool isEquipped);

}  // namespace kestrom
