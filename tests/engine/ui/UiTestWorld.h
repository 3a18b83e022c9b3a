/*
 * Gives UI tests a common fixture in which objects are made under one root, frames are run by hand
 * and widgets are worked by path through the driver.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIDriver.h"

namespace engine::ui::testing {

// A headless world with a "UI Root", a small locale table and a driver whose failures fail
// the running test.
class UiTestWorld : public ::testing::Test {
 protected:
  static constexpr std::string_view kTable = R"({
    "languages": ["Chinese", "English"],
    "texts": {
      "greeting": { "Chinese": "你好", "English": "Hello" },
      "farewell": { "Chinese": "再见", "English": "Goodbye" },
      "distance": { "Chinese": "距离：{0:F1}米", "English": "Distance: {0:F1} m" }
    }
  })";

  UiTestWorld() {
    // Loaded before a test makes any object, so a localized label finds its text at once.
    localization.LoadText(kTable, "test table");
    uiRoot = &world.CreateObject("UI Root");
  }

  Object& Make(std::string name, Object* parent = nullptr) {
    return world.CreateObject(std::move(name), parent ? parent : uiRoot);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(0.02);
  }

  // Must stay declared before localization and driver, which are initialised from it in
  // declaration order.
  World world;
  Localization& localization = world.AddService<Localization>(world);
  Object* uiRoot = nullptr;
  UIDriver driver{world, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

}  // namespace engine::ui::testing
