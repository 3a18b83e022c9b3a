/*
 * Turns the JSON state file the window writes into lists of widgets and robots, then answers
 * questions about them by path. Read is the one step that touches the disk; Find, Robot, AnyUnder
 * and Text scan the lists it filled. An entry that lacks a needed part is dropped without a
 * message, and a file that cannot be parsed gives an empty state.
 */
#include "UIState.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace kestrom::e2e {

namespace {

// All or nothing: a missing key, a length other than 4 or one non-number gives nullopt, so a
// caller never sees a half-filled rectangle.
std::optional<std::array<float, 4>> RectOf(const nlohmann::json& entry, const char* key) {
  const auto found = entry.find(key);
  if (found == entry.end() || !found->is_array() || found->size() != 4) return std::nullopt;
  std::array<float, 4> rect{};
  for (std::size_t i = 0; i < 4; ++i) {
    if (!(*found)[i].is_number()) return std::nullopt;
    rect[i] = (*found)[i].get<float>();
  }
  return rect;
}

}  // namespace

UIState UIState::Read(const std::filesystem::path& file) {
  UIState state;
  std::ifstream in(file);
  // With exceptions turned off, a missing, empty or half-written file gives a discarded value
  // instead of a throw, and the check below turns that into the empty state.
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("widgets") ||
      !json["widgets"].is_array()) {
    return state;
  }
  for (const nlohmann::json& entry : json["widgets"]) {
    if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string()) continue;
    ShownWidget widget;
    widget.path = entry["path"].get<std::string>();
    if (entry.contains("text") && entry["text"].is_string()) {
      widget.text = entry["text"].get<std::string>();
    }
    widget.rect = RectOf(entry, "rect");
    widget.touch = RectOf(entry, "touch");
    widget.on = entry.value("on", false);
    widget.top = entry.value("top", false);
    state.widgets.push_back(std::move(widget));
  }
  const auto robots = json.find("robotsOnScreen");
  // A file without a robot list still counts: the widgets read so far are returned.
  if (robots == json.end() || !robots->is_array()) return state;
  for (const nlohmann::json& entry : *robots) {
    if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string()) continue;
    ShownRobot robot;
    robot.path = entry["path"].get<std::string>();
    const auto colour = entry.find("colour");
    // A colour that is absent or not three long drops the whole robot, while a non-number inside
    // it only leaves that channel at 0.
    if (colour == entry.end() || !colour->is_array() || colour->size() != 3) continue;
    for (std::size_t i = 0; i < 3; ++i) {
      if ((*colour)[i].is_number()) robot.colour[i] = (*colour)[i].get<float>();
    }
    // Each missing level falls back to a default, so a robot without "centre" or "window" ends up
    // with null here and keeps an empty centre.
    const nlohmann::json at =
        entry.value("centre", nlohmann::json::object()).value("window", nlohmann::json());
    if (at.is_array() && at.size() == 2 && at[0].is_number() && at[1].is_number()) {
      robot.centre = std::array<float, 2>{at[0].get<float>(), at[1].get<float>()};
    }
    state.robots.push_back(std::move(robot));
  }
  return state;
}

const ShownRobot* UIState::Robot(std::string_view path) const {
  for (const ShownRobot& robot : robots) {
    if (robot.path == path) return &robot;
  }
  return nullptr;
}

// The first match wins if a path occurs twice. The pointer goes into `widgets`, so it lasts only
// while that vector is alive and unchanged.
const ShownWidget* UIState::Find(std::string_view path) const {
  for (const ShownWidget& widget : widgets) {
    if (widget.path == path) return &widget;
  }
  return nullptr;
}

bool UIState::AnyUnder(std::string_view prefix) const {
  for (const ShownWidget& widget : widgets) {
    // The slash test keeps siblings apart: prefix "A/B" matches "A/B/C", but neither "A/BC" nor
    // "A/B" itself.
    if (widget.path.size() > prefix.size() && widget.path.compare(0, prefix.size(), prefix) == 0 &&
        widget.path[prefix.size()] == '/') {
      return true;
    }
  }
  return false;
}

// Gives the empty string both when the widget is absent and when it has no text; Shown tells the
// two apart.
std::string UIState::Text(std::string_view path) const {
  const ShownWidget* widget = Find(path);
  return widget && widget->text ? *widget->text : std::string();
}

}  // namespace kestrom::e2e
