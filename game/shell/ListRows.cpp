/*
 * Helpers for screens that show lists: they clear and create template rows, work out grid places,
 * and switch buttons, colliders and sprites. GridPlace yields the local coordinates that MakeRow
 * takes. They keep no state of their own, and those given a handle do nothing when it has no
 * object, with MakeRow also logging the failure.
 */
#include "game/shell/ListRows.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace kestrom {

void ClearRows(engine::World& world, const engine::ObjectHandle& parent) {
  engine::Object* holder = parent.get();
  if (!holder) return;
  // The rows are copied out first, so the loop does not walk the holder's own list while its
  // children are being destroyed.
  const std::vector<engine::Object*> rows(holder->children().begin(), holder->children().end());
  for (engine::Object* row : rows) world.Destroy(*row);
}

engine::Object* MakeRow(engine::World& world, std::string_view rowTemplate,
                        const engine::ObjectHandle& parent, float x, float y) {
  engine::Object* holder = parent.get();
  auto* resources = world.GetService<engine::Resources>();
  if (!holder || !resources || rowTemplate.empty()) {
    engine::LogError("a list row \"{}\" has no template store, template or parent", rowTemplate);
    return nullptr;
  }
  engine::Object* row =
      resources->Instantiate(rowTemplate, holder->position(), holder->rotation(), holder);
  // The position passed to Instantiate is only a start; this one, relative to the holder, decides
  // where the row sits.
  if (row) row->SetLocalPosition({x, y, 0.0f});
  return row;
}

GridCell GridPlace(int i, int columns, int padding, int width, int height) {
  // Keeps the division below from dividing by zero.
  if (columns <= 0) columns = 1;
  // The result is the centre of the cell, with rows going down into negative y. For i = 5, 3
  // columns, padding 10 and cells of 100 by 80: r = 1, c = 2, x = 10 + 250 = 260, y = -10 - 120 =
  // -130.
  const int r = i / columns;
  const int c = i - r * columns;
  return {
      static_cast<float>(padding) + static_cast<float>(width) * (static_cast<float>(c) + 0.5f),
      static_cast<float>(-padding) - (static_cast<float>(r) + 0.5f) * static_cast<float>(height)};
}

}  // namespace kestrom

#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UISprite.h"

namespace kestrom {

void SetRowBlank(engine::Object& row) {
  if (auto* collider = row.GetComponent<engine::ui::UICollider>()) collider->SetEnabled(false);
  // The walk covers the whole subtree, so colliders on nested buttons are switched off too.
  for (engine::Object* child : row.children()) SetRowBlank(*child);
}

void SetButtonUsable(const engine::ObjectHandle& button, bool usable) {
  engine::Object* object = button.get();
  if (!object) return;
  // The button and the collider are looked up separately, so an object with just one of them still
  // gets that part switched.
  if (auto* b = object->GetComponent<engine::ui::UIButton>()) {
    b->SetState(usable ? engine::ui::ButtonState::Normal : engine::ui::ButtonState::Disabled);
  }
  if (auto* collider = object->GetComponent<engine::ui::UICollider>()) collider->SetEnabled(usable);
}

void SetSprite(const engine::ObjectHandle& holder, std::string_view atlas, std::string_view name) {
  engine::Object* object = holder.get();
  auto* sprite = object ? object->GetComponent<engine::ui::UISprite>() : nullptr;
  if (!sprite) return;
  if (!atlas.empty()) sprite->SetAtlas(atlas);
  sprite->SetSpriteName(name);
}

void SetSpriteAlpha(const engine::ObjectHandle& holder, float alpha) {
  engine::Object* object = holder.get();
  auto* sprite = object ? object->GetComponent<engine::ui::UISprite>() : nullptr;
  if (sprite) sprite->SetAlpha(alpha);
}

}  // namespace kestrom
