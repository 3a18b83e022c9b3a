#pragma once

#include "engine/physics/Shape.h"

namespace engine {

// True when the two volumes share a point (touching counts).
bool Overlaps(const Shape& first, const Shape& second);

}  // namespace engine
