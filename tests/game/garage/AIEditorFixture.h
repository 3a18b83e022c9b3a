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

  // Registers, leaves the tutorial on the server, then logs in, so the menu opens with all its
  // buttons.
  void SetUp() override {
    ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
    Type(registerPanel->usernameIF, "pilot");
    Type(registerPanel->passwordIF, "pw");
    Type(registerPanel->passwordCheck, "pw");
    registerPanel->OnRegisterButton();
    ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
    auto id = store.FindByName("pilot");
    ASSERT_TRUE(id);
    userId = id->userId;
    auto user = store.LoadUser(userId);
    ASSERT_TRUE(user);
    user->IsInTutorial = false;
    ASSERT_TRUE(store.SaveUser(*user));
    loginPanel->OnLoginButton();
    ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }) && shell->isPeerHasUser);
  }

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

  int userId = 0;
  engine::ui::UIDriver ui{*world, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

}  // namespace kestrom::testing
