/*
 * Decides what a sprite name is drawn from by asking the picture folder, then the icon table, then
 * the style tables.
 */
#include "engine/ui/SpriteSource.h"

#include <system_error>

#include "engine/ui/ItemIcons.h"
#include "engine/ui/SpriteStyles.h"

namespace engine::ui {

bool IsBareSpriteName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The length is given because the set contains a NUL; a plain literal would end there and lose
  // the colon.
  return name.find_first_of(std::string_view("/\\\0:", 4)) == std::string_view::npos;
}

bool SpritePictureExists(const std::filesystem::path& folder, std::string_view atlas,
                         std::string_view name) {
  if (!IsBareSpriteName(name) || (!atlas.empty() && !IsBareSpriteName(atlas))) return false;
  std::filesystem::path file = atlas.empty() ? folder : folder / std::string(atlas);
  file /= std::string(name) + ".png";
  // The error_code form does not throw; a failed query reads as no picture.
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

// The result's `icon` and `style` point into the tables passed in and are good only while those
// entries live, whereas `text` is a copy. `icons` may be null, which skips that step.
SpriteSource ResolveSprite(std::string_view atlas, std::string_view name,
                           const std::filesystem::path& pictureFolder, const SpriteStyles& styles,
                           const ItemIcons* icons) {
  SpriteSource source;
  if (name.empty()) return source;
  if (SpritePictureExists(pictureFolder, atlas, name)) {
    source.kind = SpriteSourceKind::Picture;
  } else if (const ItemIcon* icon = icons ? icons->Find(atlas, name) : nullptr) {
    source.kind = SpriteSourceKind::ItemIcon;
    source.icon = icon;
  } else if (const SpriteStyle* style = styles.Style(atlas, name)) {
    source.kind = SpriteSourceKind::Style;
    source.style = style;
  } else if (const std::string* digit = styles.Digit(atlas, name)) {
    source.kind = SpriteSourceKind::Digit;
    source.text = *digit;
  } else if (const std::string* key = styles.TextKey(atlas, name)) {
    source.kind = SpriteSourceKind::Text;
    source.text = *key;
  } else {
    source.kind = SpriteSourceKind::None;
  }
  return source;
}

}  // namespace engine::ui
