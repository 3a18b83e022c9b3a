#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::ui {

class ItemIcons;
class SpriteStyles;
struct ItemIcon;
struct SpriteStyle;

// Where a sprite's picture comes from, first match first: no name at all, a picture file in
// data/ui ("ATLAS/NAME.png"), an item's icon, a styled rectangle, a digit, a localized text.
// `None` is a name nothing in data/ui answers: the data set's check reports it.
enum class SpriteSourceKind { NoName, Picture, ItemIcon, Style, Digit, Text, None };

struct SpriteSource {
  SpriteSourceKind kind = SpriteSourceKind::NoName;
  const SpriteStyle* style = nullptr;  // Style
  const ItemIcon* icon = nullptr;      // ItemIcon
  std::string text;                    // the digit, or the text's localization key
};

// The picture file of a sprite under `folder`, if the names are bare (they come from data
// files: never a path) and the file exists.
bool SpritePictureExists(const std::filesystem::path& folder, std::string_view atlas,
                         std::string_view name);

// Bare names only: no separators, not "." or "..".
bool IsBareSpriteName(std::string_view name);

SpriteSource ResolveSprite(std::string_view atlas, std::string_view name,
                           const std::filesystem::path& pictureFolder, const SpriteStyles& styles,
                           const ItemIcons* icons);

}  // namespace engine::ui
