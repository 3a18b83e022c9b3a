#pragma once

namespace engine::ui {
class ItemIcons;
}

namespace kestrom {

class DataBase;

// Names every catalogue row's icon as an item icon: a part shows its own template, a plan the
// template of the part it makes, drawn as a plan. Rows without an icon name add nothing.
void RegisterItemIcons(const DataBase& catalogue, engine::ui::ItemIcons& icons);

}  // namespace kestrom
