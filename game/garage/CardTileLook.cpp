/*
 * Draws a popup tile's name and sets its button, collider and mark from the one isEquipped flag,
 * so calling it again with false makes the tile clickable again.
 */
#include "game/garage/CardTileLook.h"

#include "engine/ui/UICollider.h"
#include "game/common/LocalText.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void ShowCardTile(engine::Component& tile, const engine::ObjectHandle& label,
                  const engine::ObjectHandle& mark, const engine::ObjectHandle& button,
                  std::string_view nameKey, bool isEquipped) {
  SetLabelText(label, LocalText(tile.world(), nameKey));
  SetButtonUsable(button, !isEquipped);
  // The collider is looked for on the tile object itself, and a tile without one skips this step.
  if (auto* collider = tile.object().GetComponent<engine::ui::UICollider>()) {
    collider->SetEnabled(!isEquipped);
  }
  Show(mark, isEquipped);
}

}  // namespace kestrom
