#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine::ui {
class ItemIcons;
class SpriteStyles;
}  // namespace engine::ui

namespace kestrom {

class DataBase;

// A sprite name the data set uses, and where.
struct SpriteUse {
  std::string atlas;
  std::string name;
  std::string usedBy;
};

// Every sprite name of the templates and scenes under `dataFolder` (a sprite's name, a button's
// normal and disabled sprites) and of the catalogue (part and plan icons, card hints, buff icons).
std::vector<SpriteUse> SpriteNamesOfTheDataSet(const std::filesystem::path& dataFolder,
                                               const DataBase& catalogue);

// One line for each use whose name nothing in data/ui answers: no picture in `pictureFolder`,
// no item icon, no style, digit or text. A sprite without a name is no problem.
std::vector<std::string> UnresolvedSpriteNames(std::span<const SpriteUse> uses,
                                               const std::filesystem::path& pictureFolder,
                                               const engine::ui::SpriteStyles& styles,
                                               const engine::ui::ItemIcons& icons);

}  // namespace kestrom
