#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace engine {
class World;
}

namespace engine::ui {

// How an item's icon shows its template: as the thing itself, or as the plan that makes it.
enum class IconLook { Item, Plan };

struct ItemIcon {
  std::string templateName;
  IconLook look = IconLook::Item;
};

// Which sprite names are item icons and the template each one shows. The game fills it from its
// catalogue; the window draws each as its template's looks, so a part's icon is what fights.
class ItemIcons : public Service {
 public:
  // The world's table, added on first use.
  static ItemIcons& Of(World& world);

  void Add(std::string_view atlas, std::string_view name, ItemIcon icon);
  const ItemIcon* Find(std::string_view atlas, std::string_view name) const;
  bool empty() const { return icons_.empty(); }

 private:
  static std::string Key(std::string_view atlas, std::string_view name);
  std::map<std::string, ItemIcon, std::less<>> icons_;
};

}  // namespace engine::ui
