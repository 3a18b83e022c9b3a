/*
 * Stores icons in one map under a joined atlas and name key; Of creates the world's table when a
 * lookup finds none.
 */
#include "engine/ui/ItemIcons.h"

#include "engine/core/World.h"

namespace engine::ui {

ItemIcons& ItemIcons::Of(World& world) {
  if (ItemIcons* icons = world.GetService<ItemIcons>()) return *icons;
  return world.AddService<ItemIcons>();
}

std::string ItemIcons::Key(std::string_view atlas, std::string_view name) {
  std::string key(atlas);
  key += '/';
  key += name;
  return key;
}

// Incomplete entries are dropped without a log line; a repeated key replaces the earlier icon.
void ItemIcons::Add(std::string_view atlas, std::string_view name, ItemIcon icon) {
  if (name.empty() || icon.templateName.empty()) return;
  icons_[Key(atlas, name)] = std::move(icon);
}

const ItemIcon* ItemIcons::Find(std::string_view atlas, std::string_view name) const {
  const auto it = icons_.find(Key(atlas, name));
  return it == icons_.end() ? nullptr : &it->second;
}

}  // namespace engine::ui
