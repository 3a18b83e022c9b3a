// The battle of the main scene drawn into a hidden window (under Xvfb when there is no
// display): structural checks on the pixels, no golden images.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/present/ShapeLook.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/Window.h"
#include "game/records/User.h"
#include "game/shell/BattleSession.h"

namespace kestrom {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class SceneDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    engine::window::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    window = engine::window::Window::Open(options, &why);
    ASSERT_NE(window, nullptr) << why;
    auto created = engine::window::SceneRenderer::Create(&why);
    ASSERT_TRUE(created.has_value()) << why;
    renderer.emplace(std::move(*created));

    ASSERT_TRUE(session.ready(&why)) << why;
    User user;
    user.EnemyTodayNum = 1;
    user.IsInTutorial = false;
    ASSERT_TRUE(session.Start(*session.LevelRobot(0), *session.LevelRobot(1), user));
    // Past the 3-2-1 count: both robots stand in the arena.
    session.Run(4.0);
  }

  std::vector<std::uint8_t> DrawFrame() {
    window->BeginFrame();
    EXPECT_TRUE(renderer->Draw(session.world(), window->size()));
    return window->ReadPixels();
  }

  static glm::vec3 PixelAt(const std::vector<std::uint8_t>& pixels, glm::vec2 at) {
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
    return glm::vec3(pixels[i], pixels[i + 1], pixels[i + 2]) / 255.0f;
  }

  std::unique_ptr<engine::window::Window> window;
  std::optional<engine::window::SceneRenderer> renderer;
  BattleSession session{KESTROM_DATA_DIR, 1};
};

TEST_F(SceneDrawing, TheFrameShowsTheArenaAndIsNotBlank) {
  const std::vector<std::uint8_t> pixels = DrawFrame();
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4 * 7) {
    colours.insert(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
  }
  EXPECT_GT(colours.size(), 8u);
  // The floor fills the middle of the view.
  const glm::vec3 floor = PixelAt(pixels, {kWidth / 2.0f, kHeight * 0.9f});
  EXPECT_GT(floor.y, 0.15f);
}

// Each robot's head, seen from the battle camera above and behind the player, has its side's
// colour: the colour's direction survives the lighting, which only scales it.
TEST_F(SceneDrawing, EachRobotShowsInItsSideColourWhereItStands) {
  const std::vector<std::uint8_t> pixels = DrawFrame();
  for (const char* side : {"Player1", "Player2"}) {
    SCOPED_TRACE(side);
    engine::Object* robot = session.world().Find(side);
    ASSERT_NE(robot, nullptr);
    engine::Object* head = robot->FindChild("Head");
    ASSERT_NE(head, nullptr);
    const auto* look = head->GetComponentInChildren<engine::ShapeLook>();
    ASSERT_NE(look, nullptr);
    const glm::vec3 top = look->object().TransformPoint(look->offset) + glm::vec3(0, 0.15f, 0);
    const std::optional<glm::vec2> at = renderer->Project(top);
    ASSERT_TRUE(at.has_value());
    ASSERT_TRUE(at->x >= 0 && at->x < kWidth && at->y >= 0 && at->y < kHeight);
    const glm::vec3 drawn = PixelAt(pixels, *at);
    const float alike = glm::dot(glm::normalize(drawn), glm::normalize(look->DrawColour()));
    EXPECT_GT(alike, 0.98f) << "pixel " << drawn.x << " " << drawn.y << " " << drawn.z;
  }
}

}  // namespace
}  // namespace kestrom
