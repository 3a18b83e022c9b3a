// The loading scene in front of the game scene: its bar climbs one percent a frame toward what the
// background load has read, holds while the load holds, and hands over to the game scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientServerFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIProgressBar.h"
#include "game/shell/Global.h"

namespace kestrom::server {
namespace {

class LoadingSceneTest : public ClientServerTest {
 protected:
  LoadingSceneTest() {
    scenes = world->GetService<engine::SceneManager>();
    EXPECT_TRUE(scenes->LoadScene("Loading"));
  }
  ~LoadingSceneTest() override { Global::GetInstance().loadName = "main"; }

  std::string Percent() { return ui.LabelText("UI Root/Percent"); }
  float Bar() {
    return world->FindPath("UI Root/Bar")->GetComponent<engine::ui::UIProgressBar>()->value();
  }
  // The game scene has replaced the loading scene.
  bool GameSceneIn() {
    return world->Find("Percent") == nullptr && world->Find("LoginRequest") != nullptr;
  }

  engine::SceneManager* scenes = nullptr;
  engine::ui::UIDriver ui{*world, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

TEST_F(LoadingSceneTest, ALoadHeldAtFortyTwoPercentShowsFortyTwoAndHolds) {
  // The game scene has 60 roots: 28 read in the first frame is 0.42, then the budget holds it.
  scenes->SetRootsPerFrame(28);
  world->Frame(0.02);
  scenes->SetRootsPerFrame(0);
  for (int frame = 1; frame <= 42; ++frame) world->Frame(0.02);
  EXPECT_EQ(Percent(), "42%");
  EXPECT_NEAR(Bar(), 0.42f, 1e-6f);
  for (int frame = 0; frame < 100; ++frame) world->Frame(0.02);
  EXPECT_EQ(Percent(), "42%");
  EXPECT_FALSE(GameSceneIn());
  // Once the load moves on, the bar finishes and the game scene comes in at its login form.
  scenes->SetRootsPerFrame(60);
  for (int frame = 0; frame < 60 && !GameSceneIn(); ++frame) world->Frame(0.02);
  ASSERT_TRUE(GameSceneIn());
  world->Frame(0.02);
  EXPECT_TRUE(ui.IsActive("UI Root/UI_login"));
}

TEST_F(LoadingSceneTest, ALoadReadyInItsFirstFrameStillCountsEveryPercentThenActivates) {
  scenes->SetRootsPerFrame(60);
  std::vector<std::string> shown;
  for (int frame = 0; frame < 110 && !GameSceneIn(); ++frame) {
    world->Frame(0.02);
    if (!GameSceneIn() && (shown.empty() || shown.back() != Percent())) shown.push_back(Percent());
  }
  ASSERT_TRUE(GameSceneIn());
  ASSERT_EQ(shown.size(), 101u);  // "0%" as the scene shows it, then one step a frame
  for (int percent = 0; percent <= 100; ++percent) {
    EXPECT_EQ(shown[static_cast<std::size_t>(percent)], std::to_string(percent) + "%");
  }
}

TEST_F(LoadingSceneTest, ASceneThatCannotLoadStopsTheBarAndSaysSo) {
  Global::GetInstance().loadName = "Nowhere";
  engine::LogCapture log;
  for (int frame = 0; frame < 30; ++frame) world->Frame(0.02);
  EXPECT_TRUE(log.Contains("\"Nowhere\" failed to load", engine::LogLevel::Error));
  EXPECT_EQ(log.Count("failed to load"), 1);
  EXPECT_EQ(Bar(), 0.0f);
  EXPECT_NE(Percent().find("Nowhere"), std::string::npos);
  EXPECT_FALSE(GameSceneIn());
  // The run ends with status 2 once the line has been up a while; the status holds from the
  // failure on, for a window closed sooner.
  EXPECT_EQ(device->exitStatus(), 2);
  EXPECT_FALSE(device->quitRequested());
  for (int frame = 0; frame < 5 * 50; ++frame) world->Frame(0.02);
  EXPECT_TRUE(device->quitRequested());
  EXPECT_EQ(device->exitStatus(), 2);
  EXPECT_NE(Percent().find("Nowhere"), std::string::npos) << "the line stays until the end";
}

TEST_F(LoadingSceneTest, ALoadThatGoesThroughEndsTheRunWithNoStatus) {
  scenes->SetRootsPerFrame(60);
  for (int frame = 0; frame < 110 && !GameSceneIn(); ++frame) world->Frame(0.02);
  ASSERT_TRUE(GameSceneIn());
  EXPECT_EQ(device->exitStatus(), 0);
  EXPECT_FALSE(device->quitRequested());
}

}  // namespace
}  // namespace kestrom::server
