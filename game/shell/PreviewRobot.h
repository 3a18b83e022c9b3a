#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/records/InventoryItemDB.h"

namespace engine {
class World;
}

namespace kestrom {

struct DataItemPartRow;

// The preview robots of the shop, making and handbook screens: one part shown alone, and the
// description its mounted part writes into the preview's core.
//
// Shows the robot, clears its core's six descriptions and assembles it holding only `row` in
// the slot of its kind (an arm on the left). A robot or row that cannot be assembled is left
// as it was.
void ShowOnPreview(engine::World& world, const engine::ObjectHandle& robot, InventoryTypeCode kind,
                   const DataItemPartRow& row);
// Read in the order left arm, leg, body, head, back: the last non-empty one wins (the right arm
// is never read); empty when all are.
std::string PreviewDescription(const engine::ObjectHandle& robot);

}  // namespace kestrom
