#pragma once

#include <string_view>

#include "engine/core/Handle.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace kestrom {

// Lists on the screens are rebuilt whole: every row under the parent goes (at the frame's
// flush) and one row per entry is made from the row template at its place.
void ClearRows(engine::World& world, const engine::ObjectHandle& parent);
// A row from `rowTemplate` as the parent's last child at the local position (x, y, 0); null
// when the template or the parent is missing (logged).
engine::Object* MakeRow(engine::World& world, std::string_view rowTemplate,
                        const engine::ObjectHandle& parent, float x, float y);

// The place of entry i in a grid of `columns` columns of cells `width` by `height`.
struct GridCell {
  float x = 0.0f;
  float y = 0.0f;
};
GridCell GridPlace(int i, int columns, int padding, int width, int height);

}  // namespace kestrom

namespace kestrom {

// A blank row (its catalogue row has nothing to show) takes no click anywhere in it.
void SetRowBlank(engine::Object& row);

// A greyed-out button takes no presses: its look and its collider switch together.
void SetButtonUsable(const engine::ObjectHandle& button, bool usable);
// The sprite on `holder` shows `name` of `atlas` (an empty atlas keeps the sprite's own).
void SetSprite(const engine::ObjectHandle& holder, std::string_view atlas, std::string_view name);
void SetSpriteAlpha(const engine::ObjectHandle& holder, float alpha);

}  // namespace kestrom
