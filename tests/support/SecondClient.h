#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/World.h"
#include "engine/link/Peer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Device.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Localization.h"
#include "game/battle/PlayerManager.h"
#include "game/net/ServerEngine.h"
#include "game/net/ServerLink.h"
#include "game/shell/ShellStores.h"
#include "game/shell/UIManager.h"
#include "server/AccountStore.h"
#include "server/LocalServer.h"
#include "support/ScreenDriver.h"

namespace kestrom::testing {

// Another player's game in the same test: its own world with the main scene, linked to the
// same local server on loopback, and acted on only by clicks as the first client is. Its frames
// service it and the server only: the first client stands still meanwhile, which its link
// bears, since no wait here comes near the link's time-out.
class SecondClient {
 public:
  SecondClient(server::LocalServer& server, server::AccountStore& store)
      : server_(server), store_(store), world_(std::make_unique<engine::World>(11)) {
    engine::World& w = *world_;
    w.AddService<engine::HeadlessDevice>();
    engine::PhysicsWorld::Of(w);
    const std::filesystem::path data = KESTROM_DATA_DIR;
    auto& resources = w.AddService<engine::Resources>(w, data / "templates");
    w.AddService<engine::ui::Localization>(w).LoadFolder(data / "locale");
    ServerEndpoints endpoints;
    endpoints.local = engine::link::Endpoint{"127.0.0.1", server.port()};
    endpoints.localKey = server.publicKey();
    engine::link::LinkSettings link;
    link.connectTimeout = std::chrono::milliseconds(1500);
    w.AddService<ServerLink>(endpoints, link);
    settingsFile_ = std::filesystem::temp_directory_path() /
                    ("kestrom-second-client-" + std::to_string(getpid())) / "settings.json";
    std::filesystem::remove_all(settingsFile_.parent_path());
    auto settings = std::make_unique<engine::store::SettingsStore>(settingsFile_);
    settings->SetInt("Language", 1);
    w.AddService<ShellStores>(std::move(settings),
                              std::make_unique<engine::store::MemoryCredentialStore>());
    auto& scenes = w.AddService<engine::SceneManager>(w, data / "scenes", resources);
    EXPECT_TRUE(scenes.LoadScene("main"));
    shell = w.FindComponent<UIManager>();
    players = w.FindComponent<PlayerManager>();
    screen = std::make_unique<ScreenDriver>(w);
  }

  ~SecondClient() {
    screen.reset();
    world_.reset();
    std::filesystem::remove_all(settingsFile_.parent_path());
  }

  SecondClient(const SecondClient&) = delete;
  SecondClient& operator=(const SecondClient&) = delete;

  engine::World& world() { return *world_; }

  // Frames without game time, this client and the server serviced, until `done` holds; false
  // after a generous real-time limit (a safety net for a hang, not a timing check).
  bool SettleUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      world_->Frame(0.0);
      server_.Service();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  // Frames until the loading overlay is down again (at least one frame).
  bool Settle() {
    world_->Frame(0.0);
    server_.Service();
    return SettleUntil([&] { return !Shown(shell->UI_Loading); });
  }

  // A click, then frames until any request it sent has its answer.
  bool Click(std::string_view path) {
    const bool clicked = screen->Click(path);
    Settle();
    return clicked;
  }
  bool Type(std::string_view path, std::string_view text) { return screen->TypeOver(path, text); }

  bool Connected() const {
    const engine::link::Peer* peer = ServerEngine::Peer(*world_);
    return peer && peer->state() == engine::link::PeerState::Connected;
  }

  // Registers `name` and logs in by the forms' buttons, with money to spend and the tutorial
  // done on the server first: the main menu shows.
  bool SignInByClicks(const std::string& name, int gold = 5000, int refreshTimes = 10) {
    if (!SettleUntil([&] { return Connected(); })) return false;
    screen->On("UI_login");
    if (!Click("Register")) return false;
    screen->On("UI_register");
    Type("Username", name);
    Type("Password", "pw");
    Type("PasswordCheck", "pw");
    if (!Click("Register")) return false;
    const auto account = store_.FindByName(name);
    auto user = account ? store_.LoadUser(account->userId) : std::nullopt;
    if (!user) return false;
    user->Gold = gold;
    user->RefreshTimes = refreshTimes;
    user->IsInTutorial = false;
    if (!store_.SaveUser(*user)) return false;
    screen->On("UI_login");
    if (!Click("Login") || !shell->isPeerHasUser) return false;
    userId = players->user->ID;
    screen->On("UI_main_menu");
    return screen->Shown();
  }

  static bool Shown(const engine::ObjectHandle& o) { return o.get() && o.get()->activeSelf(); }

  UIManager* shell = nullptr;
  PlayerManager* players = nullptr;
  std::unique_ptr<ScreenDriver> screen;
  int userId = 0;

 private:
  server::LocalServer& server_;
  server::AccountStore& store_;
  std::unique_ptr<engine::World> world_;
  std::filesystem::path settingsFile_;
};

}  // namespace kestrom::testing
