#pragma once

// Any screen of the main scene in a hidden window: the harness opens one screen root (the others
// closed, as the shell leaves them), draws it and writes the frame as a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/records/User.h"
#include "game/shell/BattleSession.h"
#include "tests/window/HiddenWindow.h"

namespace kestrom::testing {

class ScreenShots : public ::testing::Test, protected HiddenWindow {
 protected:
  static constexpr int kWidth = 1280;  // the reference screen: one UI unit per pixel
  static constexpr int kHeight = 720;

  void SetUp() override {
    std::string why;
    ASSERT_TRUE(OpenHidden({kWidth, kHeight}, &why)) << why;
    ASSERT_TRUE(session.ready(&why)) << why;
    session.world().Frame(0.02);
  }

  engine::World& world() { return session.world(); }
  engine::Object* UIRoot() { return world().Find("UI Root"); }

  // The screen roots under "UI Root", in scene order.
  std::vector<std::string> ScreenRoots() {
    std::vector<std::string> names;
    for (const engine::Object* screen : UIRoot()->children()) names.push_back(screen->name());
    return names;
  }

  // Shows `root` alone under "UI Root" and runs a frame so it starts; false when missing. A
  // screen that the shell fills as it opens it is opened by that shell operation.
  bool Open(std::string_view root) {
    engine::Object* shown = nullptr;
    for (engine::Object* screen : UIRoot()->children()) {
      if (screen->name() == root) shown = screen;
      screen->SetActive(false);
    }
    if (!shown) return false;
    static constexpr std::pair<std::string_view, std::string_view> kByShell[] = {
        {"UI_GetReward", "OpenGetUI"},       {"UI_Lose", "OpenLoseUI"},
        {"UI_TodayDone", "OpenTodayDoneUI"}, {"UI_Loading", "LoadingStart"},
        {"UI_gameover", "GameOver"},
    };
    engine::Object* shell = world().Find("UI Root");
    bool sent = false;
    for (const auto& [screenRoot, operation] : kByShell) {
      if (screenRoot != root) continue;
      if (operation == "GameOver") {
        world().Send(*shell, operation, std::string("Player2"));
      } else {
        world().Send(*shell, operation);
      }
      sent = true;
    }
    // The reward popup shows one face of what was won; gold stands for them.
    if (root == "UI_GetReward") world().Send(*shown, "InitGold", 120);
    if (root == "UI_Battle") {
      // A battle opens it, with its rules panel.
      User user;
      user.EnemyTodayNum = 1;
      user.IsInTutorial = false;
      sent = session.Start(*session.LevelRobot(0), *session.LevelRobot(1), user);
    }
    if (!sent) shown->SetActive(true);
    world().Frame(0.02);
    return shown->activeInHierarchy();
  }

  std::vector<std::uint8_t> Draw() { return DrawWorld(world()); }

  // How many pixels of `rect` are bright (text and light widgets on the dark screens).
  int Bright(const std::vector<std::uint8_t>& pixels, const engine::window::PixelRect& rect) const {
    int bright = 0;
    ForEachPixel(rect, [&](std::size_t i) {
      bright += pixels[i] + pixels[i + 1] + pixels[i + 2] > 3 * 110;
    });
    return bright;
  }

  // The frame as drawn now, written to `file`.
  bool Screenshot(const std::filesystem::path& file) { return WriteFrame(world(), file); }

  BattleSession session{KESTROM_DATA_DIR, 1};
};

}  // namespace kestrom::testing
