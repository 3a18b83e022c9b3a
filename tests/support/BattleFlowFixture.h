#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/PlayerManager.h"
#include "game/shell/BattleSession.h"
#include "game/shell/UICountDownTime.h"
#include "game/shell/UIManager.h"
#include "support/ScreenDriver.h"

namespace kestrom::testing {

// The main scene of the data set, headless, with the level designs as robots: the real flow
// from a start through the rules panel and its count.
class BattleFlowTest : public ::testing::Test {
 protected:
  BattleFlowTest() : session(KESTROM_DATA_DIR, 7) {}

  void SetUp() override {
    std::string why;
    ASSERT_TRUE(session.ready(&why)) << why;
    players().user = User{};
    players().user->EnemyTodayNum = 1;
    // Every slot gets a robot of its own, rule 0.
    for (int slot = 0; slot < PlayerManager::kRobotSlots; ++slot) {
      players().SetSlot(slot, Level(slot % 2));
    }
    players().Slot(PlayerManager::kTestSlot)->id = 99;
  }

  PlayerManager& players() { return session.players(); }
  engine::World& world() { return session.world(); }
  DataPlayerPtr Level(int index) {
    DataPlayerPtr level = session.LevelRobot(index);
    EXPECT_NE(level, nullptr);
    return level;
  }
  void SetRule(int slot, int code) { players().Slot(slot)->robotRules = code; }
  CoreSystem& Core(int side) { return *players().Core(side); }
  UICountDownTime& Clock() {
    return *players().CountDownTimer.get()->GetComponent<UICountDownTime>();
  }
  UIManager& Shell() { return *world().FindComponent<UIManager>(); }
  bool Shown(const std::string& path) {
    engine::Object* o = world().FindPath(path);
    return o && o->activeInHierarchy();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world().Frame(BattleSession::kFrameDelta);
  }
  // Frames until the count has begun the fight (the clock runs); false if it never does.
  bool RunToBegin() {
    for (int i = 0; i < 1000; ++i) {
      world().Frame(BattleSession::kFrameDelta);
      engine::Object* clock = players().CountDownTimer.get();
      if (clock && clock->activeInHierarchy() && Clock().isBegin) return true;
    }
    return false;
  }
  // Starts a battle by the main menu's `button` ("GameStart", "Test"), the menu shown as after
  // a login.
  bool StartFromMenu(const char* button) {
    Shell().ExitBattle();
    screen.On("UI_main_menu");
    return screen.Click(button);
  }
  // Ends the fight at once with the player winning, as the developer button does.
  void Win() { players().CheatGameWin(); }

  BattleSession session;
  // A player's hands on the session's screens.
  ScreenDriver screen{session.world()};
};

}  // namespace kestrom::testing
