// Whether a drawn battle can be read at the reference size: both robots in view for the whole
// battle, the count, each side's panel, the hazards and effects, and the result screen. The
// checks are structural (positions and colours of drawn pixels), never golden images.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <glm/geometric.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ScreenShots.h"
#include "engine/core/Object.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/battle/CoreSystem.h"
#include "engine/present/ShapeLook.h"
#include "game/records/TemplateRef.h"

namespace kestrom::testing {
namespace {

using engine::window::PixelRect;

class BattleReading : public ScreenShots {
 protected:
  bool StartBattle(int player, int enemy) {
    User user;
    user.EnemyTodayNum = 1;
    user.IsInTutorial = false;
    return session.Start(*session.LevelRobot(player), *session.LevelRobot(enemy), user);
  }

  std::vector<std::uint8_t> pixels;
  void DrawNow() { pixels = Draw(); }

  glm::vec3 PixelAt(glm::vec2 at) const {
    const std::size_t i =
        (static_cast<std::size_t>(at.y) * kWidth + static_cast<std::size_t>(at.x)) * 4;
    return glm::vec3(pixels[i], pixels[i + 1], pixels[i + 2]);
  }

  // Where the middle of a robot's body lands on the last drawn frame.
  std::optional<glm::vec2> RobotCentre(const char* side) {
    engine::Object* robot = world().Find(side);
    if (!robot) return std::nullopt;
    return view->scene().Project(robot->TransformPoint({0.0f, 1.0f, 0.0f}));
  }

  static bool Inside(glm::vec2 at) {
    return at.x >= 0 && at.x < kWidth && at.y >= 0 && at.y < kHeight;
  }

  // Saved beside the other screenshots when KESTROM_SCREENSHOT_DIR names a folder.
  void Keep(const std::string& name) {
    if (const char* dir = std::getenv("KESTROM_SCREENSHOT_DIR"))
      Screenshot(std::filesystem::path(dir) / (name + ".png"));
  }
};

struct Framing {
  int player;
  int enemy;
};

class BattleFraming : public BattleReading, public ::testing::WithParamInterface<Framing> {};

// The camera eases after the robots' midpoint and pulls back as they part; its start pose and
// offset must keep both in the frame wherever the robots wander.
TEST_P(BattleFraming, BothRobotsStayInTheFrame) {
  const Framing battle = GetParam();
  ASSERT_TRUE(StartBattle(battle.player, battle.enemy));
  for (const double at : {0.0, 15.0, 30.0, 44.0, 55.0}) {
    SCOPED_TRACE(::testing::Message() << at << " s");
    const BattleOutcome outcome = session.Run(at + 1e-6);
    DrawNow();
    Keep(fmt::format("framing-{}-{}-{}", battle.player, battle.enemy, at));
    for (const char* side : {"Player1", "Player2"}) {
      const std::optional<glm::vec2> centre = RobotCentre(side);
      ASSERT_TRUE(centre.has_value()) << side << " is behind the camera";
      EXPECT_TRUE(Inside(*centre)) << side << " at " << centre->x << ", " << centre->y;
    }
    if (outcome.end != BattleEnd::Unfinished) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Battles, BattleFraming,
                         ::testing::Values(Framing{0, 1}, Framing{9, 8}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.player) + "Against" +
                                  std::to_string(info.param.enemy);
                         });

}  // namespace
}  // namespace kestrom::testing
