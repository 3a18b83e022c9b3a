/*
 * Checks that the health bar shows the core's health as a share of its maximum.
 */
#include "RobotPanelFixture.h"

namespace kestrom::testing {
namespace {

TEST_F(RobotPanelTest, TheHudFollowsTheCoresHealth) {
  engine::Object& robot = Make("Robot");
  auto& core = *robot.AddComponent<CoreSystem>();
  core.hp = 60.0f;
  core.hpMax = 120.0f;
  engine::Object& hud = Make("Hud");
  auto& bars = *hud.AddComponent<UIHud>();
  engine::Object& bar = Make("HP", &hud);
  bar.AddComponent<engine::ui::UIProgressBar>();
  bars.player = robot.handle();
  bars.HP = bar.handle();
  bars.InitHud();
  EXPECT_FLOAT_EQ(bars.hpMax, 120.0f);
  // InitHud has taken the maximum; one frame is enough to fetch the current health and set the bar
  // to 60 / 120 = 0.5.
  Seconds(0.02);
  EXPECT_FLOAT_EQ(bars.hp, 60.0f);
  EXPECT_FLOAT_EQ(bar.GetComponent<engine::ui::UIProgressBar>()->value(), 0.5f);
}

}  // namespace
}  // namespace kestrom::testing
