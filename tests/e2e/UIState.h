#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrom::e2e {

// One shown label or touchable object, as the window's state file tells it.
struct ShownWidget {
  std::string path;  // from "UI Root", which it leaves out
  std::optional<std::string> text;
  std::optional<std::array<float, 4>> rect;   // the label's drawn rectangle, window pixels
  std::optional<std::array<float, 4>> touch;  // the collider's rectangle, window pixels
  bool on = false;                            // the collider is on
  bool top = false;                           // a click at the touch rectangle's centre reaches it

  int CentreX() const { return static_cast<int>(((*touch)[0] + (*touch)[2]) * 0.5f); }
  int CentreY() const { return static_cast<int>(((*touch)[1] + (*touch)[3]) * 0.5f); }
};

// One shown robot: its side colour (0 to 1) and its body's middle projected into window pixels
// (none when the camera does not see it).
struct ShownRobot {
  std::string path;
  std::array<float, 3> colour{};
  std::optional<std::array<float, 2>> centre;
};

// The latest state the window wrote; empty while none reads.
struct UIState {
  std::vector<ShownWidget> widgets;
  std::vector<ShownRobot> robots;

  static UIState Read(const std::filesystem::path& file);
  const ShownWidget* Find(std::string_view path) const;
  bool Shown(std::string_view path) const { return Find(path) != nullptr; }
  // Whether anything under `prefix/` shows.
  bool AnyUnder(std::string_view prefix) const;
  std::string Text(std::string_view path) const;
  const ShownRobot* Robot(std::string_view path) const;
};

}  // namespace kestrom::e2e
