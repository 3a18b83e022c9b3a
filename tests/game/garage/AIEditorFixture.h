#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "game/garage/AIBagManager.h"
#include "game/garage/AIDeleteManager.h"
#include "game/records/BagManager.h"
#include "game/records/DataBase.h"
#include "support/ScreenFixture.h"

namespace kestrom::testing {

// The main scene signed in to the local server by the forms, the AI editor opened the way the
// menu opens it (the bag request), and clicks by paths below "UI Root".
class AIEditorTest : public ScreenTest {
 protected:
  static constexpr const char* kEditor = "UI Root/UI_AI/";
  static constexpr const char* kBoard = "UI Root/UI_AI/Board/AISlot/";
  static constexpr const char* kPopup = "UI Root/UI_AI/PanelAIBag/AIBagView/AIBag/";
  static constexpr const char* kPicker = "UI Root/UI_AI/PanelAIParaBag/AIParaBagView/AIParaBag/";

  // A throwaway account past the tutorial, registered and logged in through the forms, so the
  // menu opens with all its buttons.
  void SetUp() override { ASSERT_TRUE(SignInByClicks("pilot")); }

  // The menu's AI button: the bag request, then the editor.
  bool OpenEditor() {
    if (!ui.Click("UI Root/UI_main_menu/AI")) return false;
    if (!SettleUntil([&] { return !Shown(shell->UI_Loading); })) return false;
    world->Frame(0.0);
    return Shown(shell->UI_AI);
  }
  // Opens the editor again on the client's records as they now are (no request).
  void Reenter() {
    shell->EnterUIAI();
    world->Frame(0.0);
  }

  // A click through the input routing; the frame after it flushes what the click destroyed.
  bool Click(const std::string& path) {
    const bool clicked = ui.Click(path);
    world->Frame(0.0);
    return clicked;
  }
  // The board is wider than the screen: the player first drags the clicked rule into view.
  bool ClickBoard(const std::string& name) {
    engine::Object* board = ui.Find(std::string(kBoard).substr(0, std::strlen(kBoard) - 1));
    engine::Object* row = board ? board->FindChild(name.substr(0, name.find('/'))) : nullptr;
    auto* scroll = board ? board->GetComponent<engine::ui::UIScrollView>() : nullptr;
    if (row && scroll) scroll->ScrollToShow(*row);
    world->Frame(0.0);  // the rules now in view show
    return Click(kBoard + name);
  }
  engine::Object* OnBoard(const std::string& name) { return ui.Find(kBoard + name); }
  bool IsOnBoard(const std::string& name) {
    engine::Object* o = OnBoard(name);
    return o && !o->destroyPending();
  }
  std::string Label(const std::string& path) { return ui.LabelText(path); }
  std::string Local(std::string_view key) {
    return world->GetService<engine::ui::Localization>()->Get(key);
  }

  std::string Local(std::string_view key, float parameter) {
    return world->GetService<engine::ui::Localization>()->Format(key, {parameter});
  }

  AIBagManager& Editor() { return *world->FindComponent<AIBagManager>(); }
  AIDeleteManager& Deletion() { return *world->FindComponent<AIDeleteManager>(); }
  BagManager& Bag() { return *world->FindComponent<BagManager>(); }
  DataBase& Catalogue() { return *world->FindComponent<DataBase>(); }
  DataPlayer& Robot() { return *players->Slot(PlayerManager::kPlayerSlot); }

  engine::ui::UIDriver ui{*world, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

}  // namespace kestrom::testing
