#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "game/garage/AIBagManager.h"
#include "game/garage/AIDeleteManager.h"
#include "game/records/BagManager.h"
#include "game/records/DataBase.h"
#include "server/ClientServerFixture.h"

namespace kestrom::testing {

// The main scene signed in to the local server, the AI editor opened the way the menu opens it
// (the bag request), and clicks by paths below "UI Root".
class AIEditorTest : public server::ClientServerTest {
 protected:
  static constexpr const char* kEditor = "UI Root/UI_AI/";
  static constexpr const char* kBoard = "UI Root/UI_AI/Board/AISlot/";
  static constexpr const char* kPopup = "UI Root/UI_AI/PanelAIBag/AIBagView/AIBag/";
  static constexpr const char* kPicker = "UI Root/UI_AI/PanelAIParaBag/AIParaBagView/AIParaBag/";

  void SetUp() override {
    ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
    userId = players->user->ID;
    auto user = store.LoadUser(userId);
    ASSERT_TRUE(user);
    user->IsInTutorial = false;
    ASSERT_TRUE(store.SaveUser(*user));
    players->user->IsInTutorial = false;
  }

  // Through the bag request, as the menu's AI button does.
  bool OpenEditor() {
    shell->EnterUIAIRequest();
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
  bool ClickBoard(const std::string& name) { return Click(kBoard + name); }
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

  int userId = 0;
  engine::ui::UIDriver ui{*world, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

}  // namespace kestrom::testing
