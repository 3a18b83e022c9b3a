#pragma once

#include <string>
#include <string_view>

#include "engine/ui/UIDriver.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace kestrom::testing {

// A player's hands on one screen of the main scene: paths are relative to the screen's root
// under "UI Root" ("Tabs/ButtonAI" on "UI_shop"), clicks go through the UI's input routing as a
// pointer at the widget's centre, and any click or read that cannot be done fails the running
// test with the reason.
class ScreenDriver {
 public:
  explicit ScreenDriver(engine::World& world);

  // Makes `root` ("UI_shop") the screen that relative paths start from.
  void On(std::string_view root) { screen_ = root; }
  const std::string& screen() const { return screen_; }
  // The full path of `relative` on the current screen; "" is the screen's root itself.
  std::string Full(std::string_view relative) const;

  bool Click(std::string_view path) { return ui_.Click(Full(path)); }
  // Row `index` of the list at `list` (rows share their names), then `button` inside that row.
  bool ClickRow(std::string_view list, std::size_t index, std::string_view button);
  // `button` inside `row`, once the row's list is scrolled to show it, as a player drags a row
  // into view before pressing it.
  bool ClickIn(engine::Object& row, std::string_view button);
  bool Type(std::string_view path, std::string_view text) { return ui_.Type(Full(path), text); }
  // Clears the field first, as a player selecting its whole text and typing over it.
  bool TypeOver(std::string_view path, std::string_view text);
  bool Press(std::string_view path) { return ui_.Press(Full(path)); }
  bool Release(std::string_view path) { return ui_.Release(Full(path)); }

  bool Shown(std::string_view path = {}) const { return ui_.IsActive(Full(path)); }
  bool Exists(std::string_view path) const { return ui_.Find(Full(path)) != nullptr; }
  engine::Object* Find(std::string_view path) const { return ui_.Find(Full(path)); }
  std::string Label(std::string_view path) { return ui_.LabelText(Full(path)); }
  // What a reader sees of the label once drawn: its markup, where it reads any, taken out.
  std::string ShownText(std::string_view path) { return ui_.LabelShownText(Full(path)); }
  std::string Sprite(std::string_view path) { return ui_.SpriteName(Full(path)); }
  float Alpha(std::string_view path) { return ui_.SpriteAlpha(Full(path)); }
  bool Enabled(std::string_view path) {
    return ui_.ButtonStateOf(Full(path)) == engine::ui::ButtonState::Normal;
  }
  bool Touchable(std::string_view path) { return ui_.ColliderEnabled(Full(path)); }
  std::string Input(std::string_view path) { return ui_.InputValue(Full(path)); }

  engine::ui::UIDriver& ui() { return ui_; }

 private:
  engine::ui::UIDriver ui_;
  std::string screen_;
};

}  // namespace kestrom::testing
