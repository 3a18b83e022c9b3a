#pragma once

#include <filesystem>
#include <glm/vec4.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {

// How a styled rectangle looks in one state of its button.
struct StyleColours {
  glm::vec4 fill{1.0f};
  glm::vec4 border{0.0f};
};

// A panel, frame or button drawn as a rounded rectangle: its colours in each state, the border
// width and the corner radius in UI units. A sprite's own colour tints its fill; the border keeps
// its colour (with the sprite's alpha), so it shows on any fill.
struct SpriteStyle {
  StyleColours normal;
  StyleColours pressed;
  StyleColours disabled;
  float borderWidth = 0.0f;
  float radius = 0.0f;
};

// The style table of data/ui (styles.json): the styled rectangles by sprite name, the sprites
// that show a digit, the sprites that show a localized text, and the style a button sprite
// without a name takes. An entry keyed "ATLAS/NAME" serves that atlas only, one keyed "NAME"
// every atlas. A style may name a "base" whose values it starts from.
//   { "buttonStyle": "button",
//     "styles": { "panel": { "fill": [r, g, b, a], "border": [...], "borderWidth": 2,
//                            "radius": 8, "pressed": { "fill": ... }, "disabled": { ... } } },
//     "digits": { "icon_battle_count_1": "1" },
//     "texts": { "label_start": "UI_Start" } }
// The file comes from outside the code: a bad entry is one log line and is left out.
class SpriteStyles {
 public:
  // False when the text is not a style table at all.
  bool Load(std::string_view json, std::string_view source);
  // False, with nothing logged, when the file cannot be read: the caller says what that means.
  bool LoadFile(const std::filesystem::path& file);

  const SpriteStyle* Style(std::string_view atlas, std::string_view name) const;
  // The digit or word a number sprite shows.
  const std::string* Digit(std::string_view atlas, std::string_view name) const;
  // The localization key a text sprite shows.
  const std::string* TextKey(std::string_view atlas, std::string_view name) const;
  // The style of a button's sprite that names no picture.
  const SpriteStyle* ButtonStyle() const;

 private:
  template <typename T>
  static const T* Find(const std::map<std::string, T, std::less<>>& table, std::string_view atlas,
                       std::string_view name);

  std::map<std::string, SpriteStyle, std::less<>> styles_;
  std::map<std::string, std::string, std::less<>> digits_;
  std::map<std::string, std::string, std::less<>> texts_;
  std::string buttonStyle_;
};

}  // namespace engine::ui
