/*
 * Turns the active objects under the UI root into one JSON text and writes text to disk by way of
 * a temporary file. DescribeShownUI starts Collect on each child of the root; Collect walks down
 * depth first and appends to one flat array, so the hierarchy survives only in each entry's path.
 * Rectangles come from the UIScreen passed in, which has to match the drawn frame for the pixels
 * to agree.
 */
#include "engine/window/UIStateFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIHitTest.h"
#include "engine/ui/UILabel.h"
#include "engine/window/RobotsOnScreen.h"
#include "engine/window/UIScreen.h"

namespace engine::window {

namespace {

nlohmann::json Rect(const PixelRect& rect) {
  return nlohmann::json::array({rect.min.x, rect.min.y, rect.max.x, rect.max.y});
}

nlohmann::json Vector(const glm::vec3& v) {
  return nlohmann::json::array({v.x, v.y, v.z});
}

nlohmann::json Pixel(const std::optional<glm::vec2>& at) {
  if (!at) return nullptr;
  return nlohmann::json::array({at->x, at->y});
}

nlohmann::json Robots(const World& world, const SceneRenderer& drawn) {
  nlohmann::json robots = nlohmann::json::array();
  for (const RobotOnScreen& robot : RobotsOnScreen(world, drawn)) {
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, so
    // "world" and "window" are keys here.
    robots.push_back(
        {{"path", robot.path},
         {"colour", Vector(robot.colour)},
         {"position", {{"world", Vector(robot.position)}, {"window", Pixel(robot.positionPixel)}}},
         {"centre", {{"world", Vector(robot.centre)}, {"window", Pixel(robot.centrePixel)}}}});
  }
  return robots;
}

void Collect(const World& world, const UIScreen& screen, const Object& object,
             const std::string& path, nlohmann::json& out) {
  // An inactive object ends the walk for its whole branch.
  if (!object.activeInHierarchy()) return;
  const auto* label = object.GetComponent<ui::UILabel>();
  PixelRect touch;
  const bool touchable = screen.ColliderRect(object, touch);
  // A disabled label adds no text, but its object still gets an entry if it has a collider.
  if ((label && label->enabled()) || touchable) {
    nlohmann::json entry{{"path", path}};
    if (label && label->enabled()) {
      entry["text"] = label->shownText();
      entry["rect"] = Rect(screen.RectOf(*label));
    }
    if (touchable) {
      const auto* collider = object.GetComponent<ui::UICollider>();
      // The rectangle is written for a disabled collider too; "on" tells the two apart.
      entry["touch"] = Rect(touch);
      entry["on"] = collider && collider->enabled();
      // The hit test works in UI units, so the pixel centre is mapped back first. Only this very
      // object counts as "top": a child hit in its place gives false.
      const Object* top = ui::UIHitTest::TopAt(world, screen.ToUnits(touch.centre()));
      entry["top"] = top == &object;
    }
    out.push_back(std::move(entry));
  }
  // Children are visited even when this object added no entry.
  for (const Object* child : object.children()) {
    if (child) Collect(world, screen, *child, path + "/" + child->name(), out);
  }
}

}  // namespace

std::string DescribeShownUI(const World& world, const UIScreen& screen,
                            const SceneRenderer* drawn) {
  nlohmann::json widgets = nlohmann::json::array();
  if (const Object* root = FindUIRoot(world)) {
    for (const Object* child : root->children()) {
      // Paths leave out the root: a "Button" under its child "Login" is "Login/Button".
      if (child) Collect(world, screen, *child, child->name(), widgets);
    }
  }
  nlohmann::json state{{"viewport", {screen.viewport.x, screen.viewport.y}},
                       {"widgets", std::move(widgets)}};
  if (drawn) state["robotsOnScreen"] = Robots(world, *drawn);
  return state.dump();
}

bool ReplaceFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::path temporary = file;
  // Staying in the target's folder keeps the rename within one file system.
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    // Flushing brings out a late write error, such as a full disk, while the old file is still in
    // place.
    if (!out.flush()) return false;
  }
  // The stream is closed by now, so the renamed file is complete; the error code makes a failed
  // rename return false instead of throwing.
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  return !error;
}

}  // namespace engine::window
