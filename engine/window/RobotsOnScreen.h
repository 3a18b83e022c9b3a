#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace engine::window {

class SceneRenderer;

// A robot (a shown object carrying a side colour, `LookTint`) where the last drawn frame put
// it, projected through the camera that frame was drawn from, so a reader outside finds it on
// screen as the player sees it. Window pixels from the top left; empty when behind the camera.
struct RobotOnScreen {
  std::string path;
  glm::vec3 colour{1.0f};    // its side colour, what its tinted looks are drawn in
  glm::vec3 position{0.0f};  // the object's own world position (where it stands)
  std::optional<glm::vec2> positionPixel;
  // The middle of its tinted looks in the world: a point on its drawn body, clear of the floor.
  glm::vec3 centre{0.0f};
  std::optional<glm::vec2> centrePixel;
};

// Every active robot, in creation order; none when the frame had no camera to draw from.
std::vector<RobotOnScreen> RobotsOnScreen(const World& world, const SceneRenderer& drawn);

}  // namespace engine::window
