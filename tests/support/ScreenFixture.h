#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "server/MenusFixture.h"
#include "support/ScreenDriver.h"

namespace kestrom::testing {

// How the game reaches a screen: a click on a button of another screen, or, where no button
// leads there, the shell operation that the game itself sends.
struct ScreenEntry {
  const char* root;
  const char* from = "";       // the screen holding the button; "" when sent to the shell
  const char* button = "";     // relative to `from`
  const char* operation = "";  // the UIManager operation, when `from` is ""
};

// The main scene against the local server on loopback, acted on only as a player does: open a
// screen the way the game does, then click, type and read by paths relative to its root. Every
// log line after the scene's load is kept, so a test can ask that a click wrote no error.
class ScreenTest : public server::MenusTest {
 protected:
  // A click, then frames with both ends serviced until any request it sent has its answer.
  bool Click(std::string_view path) {
    const bool clicked = screen.Click(path);
    Settle();
    return clicked;
  }
  bool Type(std::string_view path, std::string_view text) { return screen.TypeOver(path, text); }

  // Frames until the loading overlay is down again (at least one frame).
  bool Settle() {
    world->Frame(0.0);
    server.Service();
    return SettleUntil([&] { return !Shown(shell->UI_Loading); });
  }

  // Opens `entry.root` the way the game does and makes it the current screen.
  bool Open(const ScreenEntry& entry) {
    if (*entry.from) {
      screen.On(entry.from);
      if (!Click(entry.button)) return false;
    } else {
      world->Send(shell->object(), entry.operation);
      Settle();
    }
    screen.On(entry.root);
    return screen.Shown();
  }

  // The registration form through the login screen's button, then the login, by clicks.
  bool RegisterByClicks(std::string_view name, std::string_view password) {
    if (!SettleUntil([&] { return Connected(); })) return false;
    screen.On("UI_login");
    if (!Click("Register")) return false;
    screen.On("UI_register");
    Type("Username", name);
    Type("Password", password);
    Type("PasswordCheck", password);
    if (!Click("Register")) return false;
    screen.On("UI_login");
    return screen.Shown();
  }

  // A throwaway account past the tutorial with money and refreshes to spend, registered and
  // logged in by clicks: the main menu shows.
  bool SignInByClicks(const std::string& name, int gold = 5000, int gems = 500,
                      int refreshTimes = 10) {
    if (!RegisterByClicks(name, "pw")) return false;
    const auto account = store.FindByName(name);
    if (!account) return false;
    auto user = store.LoadUser(account->userId);
    if (!user) return false;
    user->Gold = gold;
    user->Gem = gems;
    user->RefreshTimes = refreshTimes;
    user->IsInTutorial = false;
    if (!store.SaveUser(*user)) return false;
    if (!Click("Login") || !shell->isPeerHasUser) return false;
    userId = players->user->ID;
    screen.On("UI_main_menu");
    return screen.Shown();
  }

  // Error lines written since the last Clear, as one text for a failing assertion.
  std::string Errors() const {
    std::string errors;
    for (const engine::LogEntry& entry : log.Entries()) {
      if (entry.level == engine::LogLevel::Error) errors += entry.text + "\n";
    }
    return errors;
  }

  engine::LogCapture log;
  ScreenDriver screen{*world};
};

}  // namespace kestrom::testing
