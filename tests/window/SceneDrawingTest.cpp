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
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/battle/CoreSystem.h"
#include "game/records/User.h"
#include "game/shell/BattleSession.h"
#include "tests/window/HiddenWindow.h"

namespace kestrom {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class SceneDrawing : public ::testing::Test, protected testing::HiddenWindow {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(OpenHidden({kWidth, kHeight}, &why)) << why;

    ASSERT_TRUE(session.ready(&why)) << why;
    User user;
    user.EnemyTodayNum = 1;
    user.IsInTutorial = false;
    ASSERT_TRUE(session.Start(*session.LevelRobot(0), *session.LevelRobot(1), user));
    // Past the 3-2-1 count: both robots stand in the arena.
    session.Run(4.0);
  }

  std::vector<std::uint8_t> DrawFrame() { return DrawWorld(session.world()); }

  glm::vec3 PixelAt(const std::vector<std::uint8_t>& pixels, glm::vec2 at) const {
    return ColourAt(pixels, at) / 255.0f;
  }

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
    const std::optional<glm::vec2> at = view->scene().Project(top);
    ASSERT_TRUE(at.has_value());
    ASSERT_TRUE(at->x >= 0 && at->x < kWidth && at->y >= 0 && at->y < kHeight);
    const glm::vec3 drawn = PixelAt(pixels, *at);
    const float alike = glm::dot(glm::normalize(drawn), glm::normalize(look->DrawColour()));
    EXPECT_GT(alike, 0.98f) << "pixel " << drawn.x << " " << drawn.y << " " << drawn.z;
  }
}

// Pixels of `rect` near a colour.
int CountNear(const std::vector<std::uint8_t>& pixels, const engine::window::PixelRect& rect,
              glm::vec3 colour) {
  int n = 0;
  for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
    for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
      const std::size_t i =
          (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
      const glm::vec3 c(pixels[i], pixels[i + 1], pixels[i + 2]);
      n += glm::all(glm::lessThanEqual(glm::abs(c - colour), glm::vec3(12.0f)));
    }
  }
  return n;
}

TEST_F(SceneDrawing, TheHpBarFillShrinksAfterDamage) {
  engine::Object* fill = session.world().FindPath("UI Root/Player1Panel/HP/Fill");
  ASSERT_NE(fill, nullptr);
  const auto* sprite = fill->GetComponent<engine::ui::UISprite>();
  ASSERT_NE(sprite, nullptr);
  const engine::window::PixelRect rect = screen.RectOf(*sprite);
  const glm::vec3 colour = glm::vec3(sprite->color()) * 255.0f;
  const int full = CountNear(DrawFrame(), rect, colour);
  EXPECT_GT(full, rect.size().x * rect.size().y * 0.8f);

  engine::Object* robot = session.world().Find("Player1");
  ASSERT_NE(robot, nullptr);
  const auto* core = robot->GetComponent<CoreSystem>();
  ASSERT_NE(core, nullptr);
  session.world().Send(*robot, "TakeDamage", core->hp * 0.5f);
  session.Run(4.1);
  const int hurt = CountNear(DrawFrame(), rect, colour);
  EXPECT_LT(hurt, full * 0.8f);
  EXPECT_GT(hurt, full * 0.2f);
}

// The battle clock and the rules text are labels drawn from the font over the scene.
TEST_F(SceneDrawing, TheBattleClockShowsItsText) {
  engine::Object* clock = session.world().FindPath("UI Root/UI_Battle/timer/CountDownTime");
  ASSERT_NE(clock, nullptr);
  const auto* label = clock->GetComponent<engine::ui::UILabel>();
  ASSERT_NE(label, nullptr);
  session.Run(6.0);  // the clock runs once the count is over
  ASSERT_FALSE(label->text().empty());
  const std::vector<std::uint8_t> pixels = DrawFrame();
  EXPECT_GT(CountNear(pixels, screen.RectOf(*label), {255, 255, 255}), 20);
}

}  // namespace
}  // namespace kestrom
