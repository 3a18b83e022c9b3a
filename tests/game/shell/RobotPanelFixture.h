/*
 * Gives the robot panel tests one fixture that builds their objects in code. Label and Hint make
 * single widgets and return handles, Info wires a whole UIRobotInfo from them, and Text reads back
 * what a label shows. Game time moves when a test calls Seconds, which steps the world in frames
 * of 0.02 s, so timed hints end at a repeatable frame.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIAlphaTween.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/battle/CoreSystem.h"
#include "game/common/Buff.h"
#include "game/shell/UIHeadHint.h"
#include "game/shell/UIHud.h"
#include "game/shell/UIItemBuff.h"
#include "game/shell/UIRobotInfo.h"

namespace kestrom::testing {

// A headless world with a small locale table and the robot panel widgets built in code.
class RobotPanelTest : public ::testing::Test {
 protected:
  RobotPanelTest() {
    localization.LoadText(R"({"languages": ["English"], "texts": {
      "UI_Battle_Distance_Info": {"English": "Enemy distance: {0} m"},
      "UI_Battle_Wall_Distance_Info": {"English": "Wall distance: {0} m"}}})",
                          "panel test table");
  }
  engine::Object& Make(const std::string& name, engine::Object* parent = nullptr) {
    return world.CreateObject(name, parent);
  }
  engine::ObjectHandle Label(const std::string& name) {
    engine::Object& o = Make(name);
    o.AddComponent<engine::ui::UILabel>();
    return o.handle();
  }
  engine::ObjectHandle Hint(const std::string& name) {
    engine::Object& o = Make(name);
    o.AddComponent<engine::ui::UIAlphaTween>();
    // Hidden to begin with, so that a test can tell when the tested code shows it.
    o.SetActive(false);
    return o.handle();
  }
  static std::string Text(const engine::ObjectHandle& label) {
    return label->GetComponent<engine::ui::UILabel>()->text();
  }
  void Seconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame count: 0.42 s is 21 frames even if the division lands
    // a little below 21.
    for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) world.Frame(0.02);
  }
  UIRobotInfo& Info() {
    engine::Object& panel = Make("Panel");
    auto& info = *panel.AddComponent<UIRobotInfo>();
    info.leftArmAmmo = Label("LeftAmmo");
    info.RightArmAmmo = Label("RightAmmo");
    info.leftAmmoCaption = Label("LeftAmmoCaption");
    info.rightAmmoCaption = Label("RightAmmoCaption");
    info.leftLackAmmoHint = Hint("LeftLackAmmo");
    info.rightLackAmmoHint = Hint("RightLackAmmo");
    info.coreTimer = Label("Timer");
    info.distanceInfo = Label("Distance");
    info.distanceWallInfo = Label("Wall");
    info.distance = Make("DistanceDisplay").handle();
    info.leftLackEnHint = Hint("LeftLackEn");
    info.rightLackEnHint = Hint("RightLackEn");
    for (int i = 0; i < 8; ++i) info.ifbutton.push_back(Make("If").handle());
    return info;
  }

  // Must stay above localization, whose initializer already uses the world; members are built in
  // the order they are declared.
  engine::World world;
  engine::ui::Localization& localization = world.AddService<engine::ui::Localization>(world);
};

}  // namespace kestrom::testing
